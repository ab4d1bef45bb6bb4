// velk-cli spell run as a process on a small text with known misspellings: its output is
// compared with golden files, and its words with those hunspell -l finds with the same list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/test_support.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(VELK_SOURCE_DIR) / "tests/cli/spell";

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> Lines(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

// The golden -n output with name in place of the text's file name at the start of each line.
std::string Placed(const std::string& golden, const std::string& name) {
  std::string placed;
  std::istringstream in(golden);
  for (std::string line; std::getline(in, line);) {
    placed += name + line.substr(line.find(':')) + "\n";
  }
  return placed;
}

class SpellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dict_ = (dir_.path() / "words.bin").string();
    const auto built = test::RunCli({"build", "-o", dict_, (kFolder / "words.txt").string()});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    text_ = (kFolder / "text.txt").string();
  }
  test::ProcessResult Spell(std::vector<std::string> options, const std::string& in = "") {
    std::vector<std::string> args = {"spell", "-d", dict_};
    args.insert(args.end(), options.begin(), options.end());
    return test::RunCli(args, in);
  }

  test::TempDir dir_;
  std::string dict_;
  std::string text_;
};

// Misspellings, apostrophes (' and U+2019) and hyphens inside and at either end of words,
// digits, dashes, a letter the code page lacks, a word that repeats.
TEST_F(SpellTest, OutputMatchesTheGoldenFiles) {
  const struct {
    std::vector<std::string> options;
    const char* golden;
  } cases[] = {
      {{text_}, "expected-plain.txt"},
      {{"-n", text_}, "expected-line-numbers.txt"},
      {{text_, "--suggest"}, "expected-suggest.txt"},
  };
  for (const auto& c : cases) {
    const auto r = Spell(c.options);
    EXPECT_EQ(r.exitCode, 1) << c.golden;
    EXPECT_EQ(r.err, "") << c.golden;
    const std::string golden = Contents(kFolder / c.golden);
    EXPECT_EQ(r.out, c.options[0] == "-n" ? Placed(golden, text_) : golden) << c.golden;
  }
  // Standard input is "(standard input)" in -n's places, and the same words.
  const std::string text = Contents(text_);
  EXPECT_EQ(Spell({"-n"}, text).out,
            Placed(Contents(kFolder / "expected-line-numbers.txt"), "(standard input)"));
  EXPECT_EQ(Spell({"-"}, text).out, Contents(kFolder / "expected-plain.txt"));
}

TEST_F(SpellTest, CaseRuleAndPersonalListDecideWhatIsKnown) {
  const std::string personal = dir_.Write("mine.txt", "quikc\r\nTeh\n\nCatt\n").string();
  const struct {
    std::vector<std::string> options;
    std::string in;
    std::string out;
    int status;
  } cases[] = {
      {{}, "The dog and the cat.\n", "", 0},
      {{}, "", "", 0},
      {{"-s"}, "The dog and the cat.\n", "The\n", 1},
      {{"-s"}, "the dog, THE DOG\n", "THE\nDOG\n", 1},
      {{"-p", personal}, "quikc teh catt ovr\n", "ovr\n", 1},
      {{"-s", "--personal=" + personal}, "quikc teh catt Teh\n", "teh\ncatt\n", 1},
      {{"-n"},
       "ok cat\ncatt  catt\n",
       "(standard input):1:1: ok\n(standard input):2:1: catt\n"
       "(standard input):2:7: catt\n",
       1},
      // Columns count characters, not bytes.
      {{"-n"}, "naïve café zzz\n", "(standard input):1:12: zzz\n", 1},
  };
  for (const auto& c : cases) {
    const auto r = Spell(c.options, c.in);
    EXPECT_EQ(r.out, c.out) << c.in;
    EXPECT_EQ(r.exitCode, c.status) << c.in;
    EXPECT_EQ(r.err, "") << c.in;
  }
}

TEST_F(SpellTest, TroubleWithAFileIsSaidAndTheOthersAreChecked) {
  const std::string missing = (dir_.path() / "missing.txt").string();
  const auto r = Spell({missing, text_});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "velk-cli: " + missing + ": cannot open: No such file or directory\n");
  EXPECT_EQ(r.out, Contents(kFolder / "expected-plain.txt"));
  const auto noList = Spell({"-p", missing, text_});
  EXPECT_EQ(noList.exitCode, 2);
  EXPECT_EQ(noList.out, "");
}

// hunspell, given the same words, finds the same unknown words in the text (its first three
// lines: the fourth holds letters outside the code page, which hunspell's UTF-8 dictionary
// holds). The one difference is ours: a hyphen at a word's end is not part of it.
// --suggest=N caps the corrections; a count that is no positive number is a usage error.
TEST_F(SpellTest, SuggestTakesTheMostCorrections) {
  const struct {
    std::string option;
    std::string out;
    int status;
  } cases[] = {
      {"--suggest=1", "Teh\tThe\ncatt\tcat\n", 1},
      {"--suggest=2", "Teh\tThe\ncatt\tcat\tcafé\n", 1},
      {"--suggest", "Teh\tThe\ncatt\tcat\tcafé\n", 1},
      {"--sug=1", "Teh\tThe\ncatt\tcat\n", 1},
      {"--suggest=0", "", 2},
      {"--suggest=-1", "", 2},
      {"--suggest=two", "", 2},
  };
  for (const auto& c : cases) {
    const auto r = Spell({c.option}, "Teh catt\n");
    EXPECT_EQ(r.out, c.out) << c.option;
    EXPECT_EQ(r.exitCode, c.status) << c.option;
    if (c.status == 2) {
      EXPECT_EQ(r.err, "velk-cli: invalid number of suggestions: '" + c.option.substr(10) +
                           "'\nTry 'velk-cli spell --help' for more information.\n")
          << c.option;
    }
  }
}

TEST_F(SpellTest, FindsWhatHunspellFinds) {
  if (!fs::exists("/usr/bin/hunspell")) GTEST_SKIP() << "hunspell is not installed";
  std::string words = Contents(kFolder / "words.txt");
  const std::size_t count = Lines(words).size();
  dir_.Write("hun.dic", std::to_string(count) + "\n" + words);
  dir_.Write("hun.aff", "SET UTF-8\nWORDCHARS -\xE2\x80\x99\n");
  std::string text = Contents(text_);
  std::size_t end = 0;
  for (int line = 0; line < 3; ++line) end = text.find('\n', end) + 1;
  text.resize(end);
  const auto hunspell =
      test::RunProcess({"/usr/bin/hunspell", "-d", (dir_.path() / "hun").string(), "-l"}, text);
  ASSERT_EQ(hunspell.exitCode, 0) << hunspell.err;
  std::set<std::string> theirs;
  for (std::string word : Lines(hunspell.out)) {
    if (word.ends_with("-")) word.pop_back();
    theirs.insert(word);
  }
  EXPECT_EQ(Lines(Spell({}, text).out), theirs);
}

}  // namespace
}  // namespace velk
