// velk-cli close and match run as processes: output in the results box's order, options,
// exit statuses, errors, and Ctrl-C during a search that would not end on its own.
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/running_process.h"
#include "tests/support/test_support.h"
#include "velk/code_page.h"

namespace velk {
namespace {

class SearchCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dict_ = dir_.Write("words.bin",
                       test::ImageBytes(test::ImageOfWords(
                           {"table", "Table", "tables", "tablet", "cable", "able", "stable", "tale",
                            "tabel", "bat", "Bat", "bot", "caf\xE9", "CAF\xC9", "do", "dog"})))
                .string();
    // Settings of this test only, so the user's remembered dictionary plays no part.
    env_ = {"HOME=" + dir_.path().string(),
            "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(),
            "XDG_CONFIG_DIRS=" + (dir_.path() / "etc").string(),
            "XDG_DATA_HOME=" + (dir_.path() / "data").string(),
            "VELK_DICTIONARY_DIR=" + (dir_.path() / "installed").string(),
            "VELK_DICTIONARY="};
  }
  test::ProcessResult Run(const std::vector<std::string>& args) {
    return test::RunCli(args, "", env_);
  }

  test::TempDir dir_;
  std::string dict_;
  std::vector<std::string> env_;
};

TEST_F(SearchCliTest, PrintsResultsInTheResultsBoxOrder) {
  const std::string cafe = "CAF\xC3\x89\ncaf\xC3\xA9\n";  // CAFÉ, café in UTF-8
  const struct {
    std::vector<std::string> args;
    std::string out;
    int status;
  } cases[] = {
      {{"close", "-d", dict_, "table"}, "Table\ntable\nable\ncable\nstable\ntale\n", 0},
      {{"close", "-d", dict_, "--distance", "table"},
       "Table\t0\ntable\t0\nable\t1\ncable\t1\nstable\t1\ntale\t1\n",
       0},
      {{"close", "-d", dict_, "-s", "table"}, "table\nTable\nable\ncable\nstable\ntale\n", 0},
      {{"close", "-d", dict_, "caf\xC3\xA9"}, cafe, 0},
      {{"close", "-d", dict_, "xyzzy"}, "", 1},
      {{"close", "-d", dict_, ""}, "", 1},
      {{"match", "-d", dict_, "b?t"}, "Bat\nbat\nbot\n", 0},
      {{"match", "-d", dict_, "-s", "b?t"}, "bat\nbot\n", 0},
      {{"match", "--case-sensitive", "--dict", dict_, "B*"}, "Bat\n", 0},
      {{"match", "-d", dict_, "c+e"}, "cable\n", 0},
      {{"match", "-d", dict_, "CAF?"}, cafe, 0},
      {{"match", "-d", dict_, "*\xC3\x89"}, cafe, 0},
      {{"match", "-d", dict_, "do*"}, "do\ndog\n", 0},
      {{"match", "-d", dict_, "zz*"}, "", 1},
      {{"match", "-d", dict_, "--", "-s"}, "", 1},
      // The limit counts code-page bytes: 255 of them, or 200 letters of two UTF-8 bytes.
      {{"close", "-d", dict_, std::string(255, 'a')}, "", 1},
      {{"match", "-d", dict_, std::string(255, '+')}, "", 1},
      {{"match", "-d", dict_,
        [] {
          std::string s;
          for (int i = 0; i < 200; ++i) s += "\xC3\xA9";
          return s;
        }()},
       "",
       1},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    const std::string what = c.args[0] + " " + c.args.back().substr(0, 20);
    EXPECT_EQ(r.out, c.out) << what;
    EXPECT_EQ(r.exitCode, c.status) << what;
    EXPECT_EQ(r.err, "") << what;
  }
  EXPECT_EQ(Run({"match", "b?t"}).exitCode, 2);  // no dictionary anywhere
  env_.back() = "VELK_DICTIONARY=" + dict_;
  EXPECT_EQ(Run({"match", "b?t"}).out, "Bat\nbat\nbot\n");
}

TEST_F(SearchCliTest, ErrorsExitWith2AndSayWhy) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  std::string tooLong;
  for (int i = 0; i < 128; ++i)
    tooLong +=
        "\xC3\xA9"
        "a";  // 256 code-page bytes
  const struct {
    std::vector<std::string> args;
    std::string err;  // the first line of standard error
  } cases[] = {
      {{"close", "-d", dict_, std::string(256, 'a')},
       "velk-cli: the query has 256 bytes in the code page; at most 255 are allowed"},
      {{"match", "-d", dict_, tooLong},
       "velk-cli: the pattern has 256 bytes in the code page; at most 255 are allowed"},
      {{"close", "-d", dict_}, "velk-cli: close needs a query, or - for queries on standard input"},
      {{"match", "-d", dict_, "a", "b"}, "velk-cli: match needs exactly one pattern"},
      {{"match", "-d", dict_, "--distance", "a"}, "velk-cli: unrecognized option '--distance'"},
      {{"close", "-x", "-d", dict_, "a"}, "velk-cli: invalid option -- 'x'"},
      {{"close", "-d", missing, "a"},
       "velk-cli: " + missing + ": cannot open: No such file or directory"},
      {{"match", "a*"},
       "velk-cli: no dictionary is installed (in " + (dir_.path() / "data").string() +
           "/velk/dictionaries, " + (dir_.path() / "installed").string() +
           "); give -d DICT or set VELK_DICTIONARY"},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.err;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
    EXPECT_EQ(r.out, "");
  }
}

// The lines of text, each split at its TAB into word (back in the code page) and distance.
std::vector<std::pair<int, std::string>> ParseLines(const std::string& text) {
  std::vector<std::pair<int, std::string>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    const int distance = tab == std::string::npos ? 0 : std::stoi(line.substr(tab + 1));
    lines.emplace_back(distance, CodePage::Windows1252().FromUtf8(line.substr(0, tab)));
  }
  return lines;
}

TEST_F(SearchCliTest, CloseTakesSeveralQueriesALineEach) {
  const struct {
    std::vector<std::string> args;
    std::string in;
    std::string out;
    int status;
  } cases[] = {
      {{"close", "-d", dict_, "tabel", "xyzzy", "bot"},
       "",
       "tabel\ttabel\n"
       "xyzzy\nbot\tbot\tBat\tbat\n",
       0},
      {{"close", "-d", dict_, "--distance", "bot", "dg"},
       "",
       "bot\tbot\t0\tBat\t1\tbat\t1\ndg\tdo\t1\tdog\t1\n",
       0},
      {{"close", "-d", dict_, "-"},
       "tablex\r\n\nxyzzy\n",
       "tablex\tTable\ttable\ttables\ttablet\n\nxyzzy\n",
       0},
      {{"close", "-d", dict_, "-s", "-", "Bot"}, "xyzzy", "xyzzy\nBot\tBat\tbot\n", 0},
      {{"close", "-d", dict_, "xyzzy", "-"}, "qqqqq\n", "xyzzy\nqqqqq\n", 1},
  };
  for (const auto& c : cases) {
    const auto r = test::RunCli(c.args, c.in, env_);
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.exitCode, c.status) << c.args.back();
    EXPECT_EQ(r.err, "");
  }
  // A query too long for the search: its line stands alone, the others are answered.
  const auto r = test::RunCli({"close", "-d", dict_, "-"}, std::string(256, 'a') + "\nbot\n", env_);
  EXPECT_EQ(r.out, std::string(256, 'a') + "\nbot\tbot\tBat\tbat\n");
  EXPECT_EQ(r.err,
            "velk-cli: (standard input):1: the query has 256 bytes in the code page; at most 255 "
            "are allowed\n");
  EXPECT_EQ(r.exitCode, 2);
}

// --line-buffered: a program that writes one line and waits for the answer gets it before it
// writes the next, as a coprocess needs.
TEST_F(SearchCliTest, LineBufferedAnswersEachLineAtOnce) {
  const std::vector<
      std::pair<std::vector<std::string>, std::vector<std::pair<std::string, std::string>>>>
      sessions = {
          {{"check", "-d", dict_, "--line-buffered", "-"},
           {{"table", "table\n"}, {"nope\ndog", "dog\n"}}},
          {{"check", "-d", dict_, "--line-buffered", "-v", "-"}, {{"nope", "nope\n"}}},
          {{"close", "-d", dict_, "--line-buffered", "-"},
           {{"bot", "bot\tbot\tBat\tbat\n"}, {"xyzzy", "xyzzy\n"}}},
          {{"spell", "-d", dict_, "--line-buffered"},
           {{"the bat, the tabels", "the\ntabels\n"}, {"Tables, bats", "bats\n"}}},
      };
  for (const auto& [args, exchanges] : sessions) {
    std::vector<std::string> argv = {VELK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    test::Coprocess cli(argv, env_);
    for (const auto& [line, answer] : exchanges) {
      cli.WriteLine(line);
      EXPECT_EQ(cli.Read(answer.size(), std::chrono::seconds(60)), answer)
          << args[0] << " " << line;
    }
    // spell exits 1: its text held unknown words.
    EXPECT_EQ(cli.Close(std::chrono::seconds(60)), args[0] == "spell" ? 1 : 0) << args[0];
  }
}

class SearchInterruptTest : public SearchCliTest {
 protected:
  // Starts velk-cli with args, sends SIGINT once it catches it and has searched a while, and
  // checks that it stops by itself with 130 and prints what it found, sorted, and how many.
  test::ProcessResult Interrupt(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {VELK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    test::RunningProcess cli(argv, env_);
    EXPECT_TRUE(cli.WaitUntilCatching(SIGINT, std::chrono::seconds(60)));
    EXPECT_TRUE(cli.WaitUntilWorked(std::chrono::milliseconds(50), std::chrono::seconds(60)));
    cli.Send(SIGINT);
    bool exitedNormally = false;
    auto r = cli.Wait(std::chrono::seconds(60), &exitedNormally);
    EXPECT_TRUE(exitedNormally) << "ended by signal " << r.exitCode - 128;
    EXPECT_EQ(r.exitCode, 130);
    const auto lines = ParseLines(r.out);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << r.out;
    // It says how many it found: as many as it printed.
    std::string said = "velk-cli: Stopped by interrupt: ";
    said += std::to_string(lines.size());
    said += lines.size() == 1 ? " word found so far\n" : " words found so far\n";
    EXPECT_EQ(r.err, said);
    return r;
  }
};

using test::MakeCell;

// Root at base 3 has the words "0" and "1", "A" and twenty "0" (through a chain of nodes at
// bases 200 to 219), and "a" into a node at base 0 that is its own child on "a" and "b" and
// holds no word. The pattern "*a" and twenty "?" matches the A word at once; in the loop the
// pattern positions left live depend on the last 21 bytes, so the walk meets too few visits
// it has seen before to cut its 2^254 paths short: a search without end.
TEST_F(SearchInterruptTest, CtrlCStopsAPatternSearchAndPrintsWhatItFound) {
  std::vector<std::uint32_t> cells(300, 0);
  cells['a'] = MakeCell('a', false, 0);
  cells['b'] = MakeCell('b', false, 0);
  cells[3 + '0'] = MakeCell('0', true, kNoNode);
  cells[3 + '1'] = MakeCell('1', true, kNoNode);
  cells[3 + 'A'] = MakeCell('A', false, 200);
  for (std::uint32_t k = 0; k < 20; ++k) {
    cells[200 + k + '0'] = MakeCell('0', k == 19, k == 19 ? kNoNode : 201 + k);
  }
  cells[3 + 'a'] = MakeCell('a', false, 0);
  const std::string loop =
      dir_.Write("loop.bin", test::ImageBytes(test::ImageOfCells(3, cells))).string();
  const std::string pattern = std::string("*a").append(20, '?');
  EXPECT_EQ(Interrupt({"match", "-d", loop, pattern}).out, std::string("A").append(20, '0') + "\n");
}

// Every path is a word: close spellings of a 255-byte query would take years, and find
// words in no particular order.
TEST_F(SearchInterruptTest, CtrlCStopsCloseSpellingsAndPrintsThemSorted) {
  const std::string endless =
      dir_.Write("endless.bin", test::ImageBytes(test::EndlessImage(1, 255))).string();
  const auto r = Interrupt({"close", "-d", endless, "--distance", std::string(255, 'a')});
  const auto lines = ParseLines(r.out);
  EXPECT_FALSE(lines.empty());
  for (const auto& [distance, word] : lines) {
    EXPECT_LE(distance, 2);
    EXPECT_GE(word.size(), 253u);
  }
}

// Every path is a word and no path ends: a pattern search or a dump without end. match and
// dump print as they go, so their memory stays flat; close keeps a list, which stops at its
// ceiling. None goes past 1.5 GB, whatever it is asked.
TEST_F(SearchInterruptTest, RunawaySearchesHoldTheirMemory) {
  const std::string endless =
      dir_.Write("endless.bin", test::ImageBytes(test::EndlessImage(1, 255))).string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"match", "-d", endless, "*"}, {"dump", endless}}) {
    std::vector<std::string> argv = {VELK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    test::RunningProcess cli(argv, env_, test::StandardOutput::kDiscarded);
    EXPECT_TRUE(cli.WaitUntilWorked(std::chrono::seconds(2), std::chrono::seconds(120)));
    cli.Send(SIGINT);
    bool exitedNormally = false;
    long peakKb = 0;
    const auto r = cli.Wait(std::chrono::seconds(60), &exitedNormally, &peakKb);
    EXPECT_EQ(r.exitCode, args[0] == "match" ? 130 : 128 + SIGINT) << args[0];
    EXPECT_LT(peakKb, 64 * 1024) << args[0] << " held " << peakKb << " KiB";
  }
  test::RunningProcess close({VELK_CLI_PATH, "close", "-d", endless, std::string(255, 'a')}, env_,
                             test::StandardOutput::kDiscarded);
  bool exitedNormally = false;
  long peakKb = 0;
  const auto r = close.Wait(std::chrono::seconds(300), &exitedNormally, &peakKb);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "velk-cli: the search stopped after 4000000 results: its paths loop back, as only a "
            "damaged file's do\n");
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's red zones and quarantine add to every allocation; the bound is for
  // velk-cli as users build it.
  constexpr long kCloseBoundKb = 3072 * 1024;
#else
  constexpr long kCloseBoundKb = 1536 * 1024;
#endif
  EXPECT_LT(peakKb, kCloseBoundKb) << "held " << peakKb << " KiB";
}

// Ctrl-C ends a streaming search at once: well within a second, with whole lines printed.
TEST_F(SearchInterruptTest, CtrlCEndsAStreamingSearchAtOnce) {
  const std::string endless =
      dir_.Write("endless.bin", test::ImageBytes(test::EndlessImage('a', 'b'))).string();
  test::RunningProcess cli({VELK_CLI_PATH, "match", "-d", endless, "*"}, env_,
                           test::StandardOutput::kDiscarded);
  ASSERT_TRUE(cli.WaitUntilCatching(SIGINT, std::chrono::seconds(60)));
  ASSERT_TRUE(cli.WaitUntilWorked(std::chrono::milliseconds(200), std::chrono::seconds(60)));
  const auto sent = std::chrono::steady_clock::now();
  cli.Send(SIGINT);
  bool exitedNormally = false;
  const auto r = cli.Wait(std::chrono::seconds(60), &exitedNormally);
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5));
  EXPECT_TRUE(exitedNormally);
  EXPECT_EQ(r.exitCode, 130);
}

// Ctrl-C ends velk-cli even while its output is blocked (a paused pager, a full pipe, as in
// velk-cli match '*' | (sleep 60)): what does not drain is given up.
TEST_F(SearchInterruptTest, CtrlCEndsASearchWhoseOutputIsBlocked) {
  const std::string endless =
      dir_.Write("endless.bin", test::ImageBytes(test::EndlessImage('a', 'b'))).string();
  test::RunningProcess cli({VELK_CLI_PATH, "match", "-d", endless, "*"}, env_,
                           test::StandardOutput::kUnread);
  ASSERT_TRUE(cli.WaitUntilCatching(SIGINT, std::chrono::seconds(60)));
  ASSERT_TRUE(cli.WaitUntilOutputBlocks(std::chrono::seconds(60)));
  cli.Send(SIGINT);
  bool exitedNormally = false;
  const auto r = cli.Wait(std::chrono::seconds(60), &exitedNormally);
  EXPECT_TRUE(exitedNormally) << "ended by signal " << r.exitCode - 128;
  EXPECT_EQ(r.exitCode, 130);
  // What it found counts the words it gave the blocked output, whether they drained or not.
  EXPECT_EQ(r.err.rfind("velk-cli: Stopped by interrupt: ", 0), 0u) << r.err;
  EXPECT_TRUE(r.err.ends_with(" found so far\n")) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// A SIGINT that velk-cli inherits as ignored (a background job of a script) stays ignored.
TEST_F(SearchInterruptTest, InheritedIgnoredInterruptStaysIgnored) {
  const std::string endless =
      dir_.Write("endless.bin", test::ImageBytes(test::EndlessImage('a', 'b'))).string();
  test::RunningProcess cli({"/bin/sh", "-c", "trap '' INT; exec \"$0\" \"$@\"", VELK_CLI_PATH,
                            "match", "-d", endless, "*"},
                           env_, test::StandardOutput::kDiscarded);
  ASSERT_TRUE(cli.WaitUntilWorked(std::chrono::milliseconds(100), std::chrono::seconds(60)));
  cli.Send(SIGINT);
  // Still searching: it goes on working after the signal.
  EXPECT_TRUE(cli.WaitUntilWorked(std::chrono::milliseconds(400), std::chrono::seconds(60)));
  cli.Send(SIGTERM);
  bool exitedNormally = true;
  EXPECT_EQ(cli.Wait(std::chrono::seconds(60), &exitedNormally).exitCode, 128 + SIGTERM);
}

}  // namespace
}  // namespace velk
