// Files that load but that no sound compiler writes, through velk-cli as a process and
// through the engine: what can end must end, with the right answer; the searches whose words
// are without end stop on Ctrl-C and print what they found.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/dictionary_labels.h"
#include "tests/reliability/hostile_images.h"
#include "tests/support/running_process.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

using namespace std::chrono_literals;

// Long enough that only a hang reaches it, on any machine.
constexpr auto kGenerousTimeout = 60s;

constexpr char kFile[] = "FILE";  // stands for the odd file's path in a command

// A file and how it is made.
struct OddFile {
  const char* name;
  test::Image (*image)();
};

const std::vector<OddFile> kOddFiles = {
    {"ancestor-loop", test::AncestorLoopImage},
    {"case-loop", test::CaseLoopImage},
    {"case-ladder", [] { return test::CaseLadderImage(80); }},
    {"long-chain", [] { return test::LongChainImage(1000000); }},
    {"top-base", test::TopBaseImage},
    {"top-base-beyond-the-end", test::TopBaseBeyondTheEndImage},
    {"last-cell", [] { return test::LastCellImage(false); }},
    {"one-past-the-last-cell", [] { return test::LastCellImage(true); }},
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// "cat", "catat", ...: every word of the ancestor loop up to 255 bytes, in byte order.
std::vector<std::string> CatAtWords() {
  std::vector<std::string> words;
  for (std::string w = "cat"; w.size() <= 255; w += "at") words.push_back(w);
  return words;
}

const std::string kCatAtLines = Lines(CatAtWords());
const std::string kAaz = std::string(254, 'a') + "z";
const std::string kA255 = std::string(255, 'a');
const std::string kLadderY = std::string(80, 'a') + "y";
const std::string kLadderZ = std::string(80, 'a') + "z";
const std::string kLadderYY = std::string(80, 'a') + "yy";

constexpr char kWord[] = "This word exists\n";
constexpr char kNoWord[] = "This word does not exist\n";

struct OddRun {
  const char* file;               // a name of kOddFiles
  std::vector<const char*> args;  // kFile where the path goes
  int exitCode;
  const char* out;  // the whole standard output
};

const std::vector<OddRun> kOddRuns = {
    {"ancestor-loop", {"check", "-d", kFile, "catatat"}, 0, kWord},
    {"ancestor-loop", {"check", "-d", kFile, "cata"}, 1, kNoWord},
    {"ancestor-loop", {"close", "-d", kFile, "catat"}, 0, "catat\n"},
    {"ancestor-loop", {"match", "-d", kFile, "cat*"}, 0, kCatAtLines.c_str()},
    {"ancestor-loop", {"dump", kFile}, 0, kCatAtLines.c_str()},
    {"case-loop", {"check", "-d", kFile, kAaz.c_str()}, 0, kWord},
    {"case-loop", {"check", "-d", kFile, kA255.c_str()}, 1, kNoWord},
    {"case-loop", {"check", "-s", "-d", kFile, "aAz"}, 0, kWord},
    {"case-loop", {"close", "-d", kFile, "z"}, 0, "z\nAz\naz\n"},
    {"case-ladder", {"check", "-d", kFile, kLadderY.c_str()}, 0, kWord},
    {"case-ladder", {"check", "-d", kFile, kLadderZ.c_str()}, 1, kNoWord},
    {"case-ladder", {"check", "-d", kFile, kLadderYY.c_str()}, 1, kNoWord},
    {"long-chain", {"check", "-d", kFile, "aaa"}, 1, kNoWord},
    {"long-chain", {"close", "-d", kFile, "aaaa"}, 1, ""},
    {"long-chain", {"match", "-d", kFile, "a*"}, 1, ""},
    {"long-chain", {"dump", kFile}, 0, ""},
    {"top-base", {"check", "-d", kFile, "ab"}, 0, kWord},
    {"top-base", {"check", "-d", kFile, "\xC3\xBF"}, 0, kWord},
    {"top-base", {"close", "-d", kFile, "ab"}, 0, "ab\n"},
    {"top-base", {"match", "-d", kFile, "*"}, 0, "ab\nz\n\xC3\xBF\n"},
    {"top-base", {"dump", kFile}, 0, "ab\nz\n\xC3\xBF\n"},
    {"top-base-beyond-the-end", {"check", "-d", kFile, "a"}, 1, kNoWord},
    {"top-base-beyond-the-end", {"close", "-d", kFile, "a"}, 1, ""},
    {"top-base-beyond-the-end", {"match", "-d", kFile, "*"}, 1, ""},
    {"top-base-beyond-the-end", {"dump", kFile}, 0, ""},
    {"last-cell", {"check", "-d", kFile, "q"}, 0, kWord},
    {"last-cell", {"dump", kFile}, 0, "q\n"},
    {"one-past-the-last-cell", {"check", "-d", kFile, "q"}, 1, kNoWord},
    {"one-past-the-last-cell", {"dump", kFile}, 0, ""},
};

std::vector<std::string> WithPath(const std::vector<const char*>& args, const std::string& path) {
  std::vector<std::string> argv = {VELK_CLI_PATH};
  for (const char* arg : args) argv.push_back(arg == kFile ? path : arg);
  return argv;
}

// Runs velk-cli and waits for it; a run that outlives the timeout is killed and fails.
test::ProcessResult RunToTheEnd(const std::vector<std::string>& argv) {
  test::RunningProcess cli(argv, {});
  bool exitedNormally = false;
  test::ProcessResult r = cli.Wait(kGenerousTimeout, &exitedNormally);
  EXPECT_TRUE(exitedNormally) << "ended by signal " << r.exitCode - 128;
  return r;
}

std::string Shown(const std::vector<const char*>& args) {
  std::string shown;
  for (const char* arg : args) shown.append(" ").append(test::Printable(std::string(arg, 0, 40)));
  return shown;
}

TEST(OddFile, CommandsEndWithTheRightAnswer) {
  const test::TempDir dir;
  for (const OddFile& file : kOddFiles) {
    dir.Write(std::string(file.name) + ".bin", test::ImageBytes(file.image()));
  }
  for (const OddRun& run : kOddRuns) {
    SCOPED_TRACE(run.file + Shown(run.args));
    const std::string path = (dir.path() / (std::string(run.file) + ".bin")).string();
    const test::ProcessResult r = RunToTheEnd(WithPath(run.args, path));
    EXPECT_EQ(r.exitCode, run.exitCode);
    EXPECT_EQ(r.out, run.out);
    EXPECT_EQ(r.err, "");
  }
}

struct InfoCase {
  const char* file;     // a name of kOddFiles, or "random-dense"
  const char* words;    // the "words:" line's value
  const char* longest;  // the "longest word:" line's value, "" where there is none
};

test::Image ImageOf(const std::string& name) {
  for (const OddFile& file : kOddFiles) {
    if (name == file.name) return file.image();
  }
  return test::RandomDenseImage(6, 64);
}

TEST(OddFile, InfoDescribesEveryShape) {
  const std::vector<InfoCase> cases = {
      {"ancestor-loop", "unbounded (paths loop back)", ""},
      {"case-loop", "unbounded (paths loop back)", ""},
      {"case-ladder", "18446744073709551615 or more", "81 bytes"},
      {"long-chain", "1", "1000000 bytes"},
      {"top-base", "3", "2 bytes"},
      {"top-base-beyond-the-end", "0", "0 bytes"},
      {"random-dense", "unbounded (paths loop back)", ""},
  };
  const test::TempDir dir;
  for (const InfoCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = dir.Write("odd.bin", test::ImageBytes(ImageOf(c.file))).string();
    const test::ProcessResult r = RunToTheEnd({VELK_CLI_PATH, "info", path});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(std::string("\nwords: ") + c.words + "\n"), std::string::npos) << r.out;
    if (*c.longest != '\0') {
      EXPECT_NE(r.out.find(std::string("\nlongest word: ") + c.longest + "\n"), std::string::npos)
          << r.out;
    }
  }
}

// Random cells, every node with all 255 transitions and loops everywhere: lookups and close
// spellings of short queries still end.
TEST(OddFile, RandomCellsLookupsAndCloseSpellingsEnd) {
  const test::TempDir dir;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const std::string path =
        dir.Write("random.bin", test::ImageBytes(test::RandomDenseImage(seed, 64))).string();
    for (const std::string& query : {std::string("abc"), std::string("stable"),
                                     std::string(255, 'e'), std::string("\xC3\xA9t\xC3\xA9")}) {
      SCOPED_TRACE(std::to_string(seed) + " " + test::Printable(query.substr(0, 12)));
      const auto check = RunToTheEnd({VELK_CLI_PATH, "check", "-d", path, query});
      EXPECT_TRUE(check.exitCode == 0 || check.exitCode == 1) << check.err;
      if (query.size() > 6) continue;  // a longer query may have millions of close spellings
      const auto close = RunToTheEnd({VELK_CLI_PATH, "close", "-d", path, query});
      EXPECT_TRUE(close.exitCode == 0 || close.exitCode == 1) << close.err;
    }
  }
}

// Starts velk-cli on a search without end, lets it work, and sends SIGINT. Output that is
// not looked at goes to /dev/null: a process that waits for the disk uses no processor time,
// so on a busy machine it could fill the disk before it has worked long enough.
test::ProcessResult Interrupt(const std::vector<std::string>& argv, bool catchesInterrupt,
                              bool* exitedNormally,
                              test::StandardOutput output = test::StandardOutput::kKept) {
  test::RunningProcess cli(argv, {}, output);
  if (catchesInterrupt) {
    EXPECT_TRUE(cli.WaitUntilCatching(SIGINT, kGenerousTimeout));
  }
  EXPECT_TRUE(cli.WaitUntilWorked(50ms, kGenerousTimeout));
  cli.Send(SIGINT);
  return cli.Wait(kGenerousTimeout, exitedNormally);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// A word of the case loop: a and A, then z.
bool IsCaseLoopWord(const std::string& word) {
  return !word.empty() && word.back() == 'z' && word.find_first_not_of("aA") == word.size() - 1;
}

// The case loop holds 2^n words of n + 1 bytes: a pattern search, close spellings of a long
// query and a dump can only be stopped. The searches print what they found, sorted, each once.
TEST(OddFile, CtrlCEndsWhatCannotEndOnACaseLoop) {
  const test::TempDir dir;
  const std::string path = dir.Write("case-loop.bin", test::ImageBytes(test::CaseLoopImage()));
  struct Search {
    std::vector<std::string> args;
    std::string distances;  // the distances a line may show, "" without --distance
  };
  const std::vector<Search> searches = {
      {{"match", "-d", path, "*z"}, ""},
      {{"close", "-d", path, "--distance", std::string(254, 'a') + "z"}, "012"},
  };
  for (const Search& search : searches) {
    SCOPED_TRACE(search.args[0]);
    std::vector<std::string> argv = {VELK_CLI_PATH};
    argv.insert(argv.end(), search.args.begin(), search.args.end());
    bool exitedNormally = false;
    const test::ProcessResult r = Interrupt(argv, true, &exitedNormally);
    EXPECT_TRUE(exitedNormally) << "ended by signal " << r.exitCode - 128;
    EXPECT_EQ(r.exitCode, 130);
    const std::vector<std::string> lines = SplitLines(r.out);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(r.err, "velk-cli: Stopped by interrupt: " + std::to_string(lines.size()) +
                         " words found so far\n");
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
    for (const std::string& line : lines) {
      const std::string w = line.substr(0, line.find('\t'));
      ASSERT_TRUE(IsCaseLoopWord(w)) << test::Printable(line);
      if (!search.distances.empty()) {
        ASSERT_NE(search.distances.find(line.substr(line.find('\t') + 1)), std::string::npos);
      }
    }
  }
  // dump does not catch Ctrl-C: it ends by it, as any filter does.
  bool exitedNormally = true;
  const test::ProcessResult r = Interrupt({VELK_CLI_PATH, "dump", path}, false, &exitedNormally,
                                          test::StandardOutput::kDiscarded);
  EXPECT_FALSE(exitedNormally);
  EXPECT_EQ(r.exitCode, 128 + SIGINT);
}

// The same shapes below velk-cli, on images in memory.
TEST(OddFile, EngineEndsOnEveryShape) {
  constexpr CaseMode kEither = CaseMode::kEitherCase;
  constexpr CaseMode kExact = CaseMode::kExactCase;
  const auto ladderImage = test::CaseLadderImage(200);
  const Dictionary ladder = test::AttachImage(ladderImage);
  EXPECT_TRUE(WordExists(ladder, std::string(200, 'A') + "y", kEither));
  EXPECT_FALSE(WordExists(ladder, std::string(200, 'a') + "z", kEither));
  const auto trapImage = test::CaseTrapImage(200);
  const Dictionary trap = test::AttachImage(trapImage);
  EXPECT_TRUE(WordExists(trap, std::string(201, 'a') + "y", kEither));
  EXPECT_FALSE(WordExists(trap, std::string(201, 'a') + "z", kEither));
  EXPECT_TRUE(WordExists(trap, std::string("A").append(200, 'a').append("y"), kExact));
  EXPECT_FALSE(WordExists(trap, std::string(201, 'a') + "y", kExact));
  const auto loopImage = test::CaseLoopImage();
  const Dictionary loop = test::AttachImage(loopImage);
  EXPECT_FALSE(WordExists(loop, std::string(256, 'a'), kEither));
  EXPECT_TRUE(WordExists(loop, std::string(kMaxWordBytes - 1, 'a') + "z", kEither));
  EXPECT_FALSE(WordExists(loop, std::string(kMaxWordBytes, 'a') + "z", kEither));  // too long
  for (const test::Listed& listed : test::CloseSpellingsOf(loop, "aAaAaz")) {
    EXPECT_LE(test::CloseDistance("aAaAaz", listed.word, kEither), listed.distance);
  }
  const auto chainImage = test::LongChainImage(1000000);
  const Dictionary chain = test::AttachImage(chainImage);
  EXPECT_TRUE(test::AllWords(chain).empty());  // its one word is longer than any walk goes
  EXPECT_EQ(test::MatchesOf(chain, "a*"), test::Listing{});
  const auto topImage = test::TopBaseImage();
  const Dictionary top = test::AttachImage(topImage);
  EXPECT_EQ(test::MatchesOf(top, "?"), (test::Listing{{"z", 0}, {"\xFF", 0}}));
}

// A file whose header announces 2^28 cells, a gigabyte that holds a few words at its start
// and nothing on disk after them (sparse): the walks' side tables cover only what a walk can
// reach, so the commands cost little memory and give the words' answers.
TEST(OddFile, ASparseGiantFileCostsWhatItsWordsCost) {
  test::TempDir dir;
  std::vector<std::uint32_t> image = test::ImageOfWords({"hallo", "hello", "help"});
  constexpr std::uint32_t kAnnounced = 1u << 28;
  image[1] = kAnnounced;
  const auto path = dir.Write("sparse.bin", test::ImageBytes(image));
  std::filesystem::resize_file(path, 12 + std::uintmax_t{4} * kAnnounced);

  const Dictionary dictionary = test::OpenFile(path);
  EXPECT_LE(LabelsOf(dictionary).links.size(), kReachableCells);
  EXPECT_TRUE(WordExists(dictionary, "help", CaseMode::kExactCase));

  const struct {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"close", "-d", path.string(), "hello"}, "hello\nhallo\n"},
      {{"match", "-d", path.string(), "he*"}, "hello\nhelp\n"},
      {{"check", "-d", path.string(), "hallo"}, "This word exists\n"},
  };
  for (const auto& c : cases) {
    const auto r = test::RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  // The largest of the commands above; a side table over every cell would hold 512 MiB.
  struct rusage usage;
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 256 * 1024) << "KiB";
}

}  // namespace
}  // namespace velk
