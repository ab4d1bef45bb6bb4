// velk-ispell run as a process, as an editor runs it: the ispell pipe's answers line by line,
// its commands, -l's list, and its options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/folder_contents.h"
#include "tests/support/running_process.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

const std::string kBanner = "@(#) International Ispell Version 3.2.06 (but really Velk 1.2)\n";

class IspellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string list =
        dir_.Write("words.txt", "cat\ndog\nthe\nnaïve\ncafé\nParis\nwell\nknown\n").string();
    dict_ = (dir_.path() / "words.bin").string();
    ASSERT_EQ(test::RunCli({"build", "-o", dict_, list}).exitCode, 0);
    env_ = {"HOME=" + dir_.path().string(), "XDG_DATA_HOME=" + (dir_.path() / "data").string(),
            "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(), "VELK_DICTIONARY="};
  }
  test::ProcessResult Ispell(std::vector<std::string> args, const std::string& in) {
    args.insert(args.begin(), VELK_ISPELL_PATH);
    return test::RunProcess(args, in, env_);
  }
  std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::TempDir dir_;
  std::string dict_;
  std::vector<std::string> env_;
};

// Each row: the lines sent, and the answers after the banner. Offsets count characters from
// the start of the line, the '^' of an escaped line included.
TEST_F(IspellTest, PipeAnswersEachLine) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"cat dogg\n", "*\n& dogg 1 4: dog\n\n"},
      {"zzzq\n", "# zzzq 0\n\n"},
      {"^cat dogg\n", "*\n& dogg 1 5: dog\n\n"},
      {"^*dogg\n", "& dogg 1 2: dog\n\n"},  // escaped: text, not a command
      {"na\u00efve caf\u00e9 dogg\n", "*\n*\n& dogg 1 11: dog\n\n"},
      {"The CAT, PARIS, Paris; paris\n", "*\n*\n*\n*\n& paris 1 23: Paris\n\n"},
      {"well-known cat-dogg\n", "*\n& dogg 1 15: dog\n\n"},
      {"see https://cat.example/dgo cat dgo@cat.example\n", "# see 0\n*\n\n"},
      {"\n\n", "\n\n"},
      {"cat\r\n", "*\n\n"},
      // Terse mode: nothing for a known word; % turns it off.
      {"!\ncat dogg\n%\ncat\n", "& dogg 1 4: dog\n\n*\n\n"},
      // @ accepts for the session, * and & add to the personal list: no answer of their own.
      {"@dgo\ndgo DGO\n", "*\n*\n\n"},
      {"*Zork\nZork ZORK zork\n", "*\n*\n# zork 10\n\n"},
      {"&Blorp\nblorp Blorp\n", "*\n*\n\n"},
      // TeX mode and formatters change nothing here.
      {"+\n-\n~tex\ncat\n", "*\n\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ispell({"-a", "-d", dict_}, c.in);
    EXPECT_EQ(r.out, kBanner + c.out) << c.in;
    EXPECT_EQ(r.exitCode, 0) << c.in;
    EXPECT_EQ(r.err, "") << c.in;
  }
}

// '#' saves the personal list: -p's file, else the language's own under XDG_DATA_HOME (named
// after the file for a dictionary without a language); the next session knows its words.
TEST_F(IspellTest, PersonalListIsSavedAndRead) {
  const fs::path mine = dir_.path() / "mine.txt";
  EXPECT_EQ(Ispell({"-a", "-d", dict_, "-p", mine.string()}, "*Zork\n*dgo\n#\n").exitCode, 0);
  EXPECT_EQ(Contents(mine), "Zork\ndgo\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_, "-p", mine.string()}, "Zork dgo\n").out,
            kBanner + "*\n*\n\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_}, "*Quux\n#\n").exitCode, 0);
  EXPECT_EQ(Contents(dir_.path() / "data/velk/personal-words.words"), "Quux\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_}, "Quux\n").out, kBanner + "*\n\n");
}

TEST_F(IspellTest, ListPrintsEachUnknownWord) {
  const auto r = Ispell({"-l", "-d", dict_}, "cat dgo zzzq\ndgo well-knwn\n");
  EXPECT_EQ(r.out, "dgo\nzzzq\ndgo\nknwn\n");
  EXPECT_EQ(r.exitCode, 0);  // as ispell -l: flyspell takes any other status for a failure
}

// An editor's session lasts hours: a dictionary written over in place or replaced by rename is
// opened anew before the next answer, which comes from the new file alone; one that no longer
// opens ends the session with exit 2. Each row changes the file, then sends "cat kot".
TEST_F(IspellTest, AChangedDictionaryIsReloadedBeforeTheNextAnswer) {
  using namespace std::chrono_literals;
  const std::string english = dir_.Write("english.txt", "cat\ndog\nthe\n").string();
  const std::string polish = dir_.Write("polish.txt", "kot\npies\nthe\nlas\n").string();
  const std::string englishBin = (dir_.path() / "english.bin").string();
  const std::string polishBin = (dir_.path() / "polish.bin").string();
  ASSERT_EQ(test::RunCli({"build", "-o", englishBin, english}).exitCode, 0);
  ASSERT_EQ(test::RunCli({"build", "-o", polishBin, polish}).exitCode, 0);
  // An in-place rewrite is seen by its size or its time; these differ in size.
  ASSERT_NE(fs::file_size(englishBin), fs::file_size(polishBin));
  const std::string mine = (dir_.path() / "mine.bin").string();
  fs::copy_file(englishBin, mine);
  const std::string errors = (dir_.path() / "errors.txt").string();
  test::Coprocess ispell(
      {"/bin/sh", "-c", "exec \"$0\" -a -d \"$1\" 2>\"$2\"", VELK_ISPELL_PATH, mine, errors}, env_);
  ASSERT_EQ(ispell.Read(kBanner.size(), 10s), kBanner);
  const std::string inEnglish = "*\n# kot 4\n\n", inPolish = "# cat 0\n*\n\n";
  const std::string reloaded = "# dictionary reloaded: " + mine + "\n";
  auto writeInPlace = [&](const std::string& bytes) {
    std::ofstream(mine, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << bytes;
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::string answer;
  } cases[] = {
      {"unchanged", [] {}, inEnglish},
      {"copied over in place", [&] { writeInPlace(test::FileContents(polishBin)); }, inPolish},
      {"rebuilt by rename",
       [&] {
         ASSERT_EQ(test::RunCli({"build", "-o", mine, english}).exitCode, 0);
       },
       inEnglish},
      {"renamed over",
       [&] {
         fs::copy_file(polishBin, mine + ".new");
         fs::rename(mine + ".new", mine);
       },
       inPolish},
  };
  std::string said;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ispell.WriteLine("cat kot");
    EXPECT_EQ(ispell.Read(c.answer.size(), 10s), c.answer);
    if (std::string_view(c.what) != "unchanged") said += reloaded;
    EXPECT_EQ(test::FileContents(errors), said);
  }
  // A file that no longer opens ends the session, once it has had its time to become whole.
  writeInPlace("not a dictionary at all\n");
  ispell.WriteLine("cat kot");
  EXPECT_EQ(ispell.Read(1, 10s), "");
  EXPECT_EQ(ispell.Close(10s), 2);
  EXPECT_EQ(test::FileContents(errors),
            said + "velk-ispell: " + mine + ": changed, and no longer opens: not a dictionary\n");
}

TEST_F(IspellTest, OptionsAsClientsPassThem) {
  // The banner alone for -v and -vv, as Emacs asks it first.
  for (const char* option : {"-v", "-vv", "--version"}) {
    const auto r = Ispell({option}, "");
    EXPECT_EQ(r.out, kBanner) << option;
    EXPECT_EQ(r.exitCode, 0) << option;
  }
  const auto accepted = Ispell({"-a", "-m", "-B", "-C", "-S", "-t", "-n", "-H", "-i", "utf-8",
                                "--encoding=utf-8", "-d", dict_},
                               "dog\n");
  EXPECT_EQ(accepted.out, kBanner + "*\n\n") << accepted.err;
  // A bundled dictionary by its name.
  EXPECT_EQ(Ispell({"-a", "-d", "english"}, "the\n").out, kBanner + "*\n\n");
  // Without -d, the dictionary as velk-cli picks it.
  env_.back() = "VELK_DICTIONARY=" + dict_;
  EXPECT_EQ(Ispell({"-a"}, "dogg\n").out, kBanner + "& dogg 1 0: dog\n\n");

  const struct {
    std::vector<std::string> args;
    std::string err;
  } errors[] = {
      {{"-a", "-d", "klingon"}, "velk-ispell: no dictionary named 'klingon'"},
      {{"-a", "-i", "latin1"},
       "velk-ispell: unsupported encoding 'latin1': velk-ispell speaks UTF-8\n"},
      {{"-d", dict_}, "velk-ispell: give -a (the pipe) or -l (the list), one of them\n"},
      {{"-a", "-x"}, "velk-ispell: invalid option -- 'x'\n"},
      {{"-a", "file.txt"},
       "velk-ispell: files are not checked in place; give the text on standard input\n"},
  };
  for (const auto& e : errors) {
    const auto r = Ispell(e.args, "");
    EXPECT_EQ(r.exitCode, 2) << e.err;
    EXPECT_TRUE(r.err.starts_with(e.err)) << r.err;
    EXPECT_EQ(r.out, "") << e.err;
  }
}

}  // namespace
}  // namespace velk
