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

// The case rule of prose by default: an entry in lower case stands Capitalised and in
// capitals, a Capitalised one (Paris) in capitals; -s asks for the case as written, -i for
// either case. A personal list follows the same rule.
TEST_F(SpellTest, CaseRuleAndPersonalListDecideWhatIsKnown) {
  const std::string personal = dir_.Write("mine.txt", "quikc\r\nTeh\n\nCatt\nDvořák\n").string();
  const struct {
    std::vector<std::string> options;
    std::string in;
    std::string out;
    int status;
  } cases[] = {
      {{}, "The dog and the cat.\n", "", 0},
      {{}, "", "", 0},
      {{}, "THE QUICK BROWN FOX, Paris, PARIS, It’s, IT'S, DON'T\n", "", 0},
      {{}, "paris tHe ThE QuIck\n", "paris\ntHe\nThE\nQuIck\n", 1},
      {{"-s"}, "The dog and the cat.\n", "The\n", 1},
      {{"-s"}, "the dog, THE DOG, PARIS\n", "THE\nDOG\nPARIS\n", 1},
      {{"-i"}, "paris tHe PaRiS\n", "", 0},
      {{"-i"}, "Pariss\n", "Pariss\n", 1},
      {{"-p", personal}, "quikc Quikc QUIKC teh Teh TEH catt Catt ovr\n", "teh\ncatt\novr\n", 1},
      {{"-p", personal}, "Dvořák Dvorak dvořák\n", "Dvorak\ndvořák\n", 1},
      {{"-s", "--personal=" + personal}, "quikc teh catt Teh\n", "teh\ncatt\n", 1},
      {{"-i", "--personal=" + personal}, "QUIKC teh catt\n", "", 0},
  };
  for (const auto& c : cases) {
    const auto r = Spell(c.options, c.in);
    EXPECT_EQ(r.out, c.out) << c.in;
    EXPECT_EQ(r.exitCode, c.status) << c.in;
    EXPECT_EQ(r.err, "") << c.in;
  }
  EXPECT_EQ(Spell({"-s", "-i"}, "x\n").exitCode, 2);
}

// Words as a writer means them: letters of any script whole, combining marks composed,
// apostrophes and hyphens inside words, names with digits, URLs and addresses skipped.
TEST_F(SpellTest, WordsAreWhatAWriterMeans) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      // A letter the code page lacks makes the word unknown, reported whole.
      {"Łódź Dvořák İstanbul мʼяч\n", "Łódź\nDvořák\nİstanbul\nмʼяч\n"},
      // e + U+0301 is é; U+02BC and U+2019 are apostrophes inside a word.
      {"cafe\u0301 naïve don’t donʼt dogs' 'cat'\n", ""},
      {"Cafe\u0301s\n", "Cafe\u0301s\n"},
      // Tokens with digits or underscores are skipped whole, never cut.
      {"GPLv3 SIGUSR1 x86_64 UTF-8 3rd mp3 6b snake_case\n", ""},
      // URLs and e-mail addresses are skipped, and so are host and file names.
      {"<https://www.gnu.org/licenses/> www.fsf.org jsmith@example.org ftp://x.y/zz gnu.org "
       "words.txt\n",
       ""},
      {"mailto:jsmith@example.org, (dog http://qq.example/a_b?c=d).\n", ""},
      // A full stop between letters ends a word; "e.g." is two words.
      {"the.dog e.g. qq.Cat\n", "e\ng\nqq\n"},
      // Hyphenated: known whole (mother-in-law) or by its parts (well-known); else the
      // unknown parts alone.
      {"mother-in-law well-known dog-cat sef-contained cat-dgo-ovr\n",
       "sef\ncontained\ndgo\novr\n"},
      {"-cat- --dog-- cat--dog\n", ""},
      // printf conversions and the tokens glued to them, and single letters after - or %
      // (options, date fields) or a backslash (escapes), are no words; a % that starts no
      // conversion is prose.
      {"the %s of %d dogs, %1$s and %-10lu; dog%s (%5.2f) \"%s\" %%s %y -h --x\n", ""},
      {"50% quikc -quikc %brwn x-h\n", "quikc\nbrwn\nx\nh\n"},
      {"the dog\\n the\\t cat \\quikc\n", "quikc\n"},
      // Binary-looking bytes that are no UTF-8 end words.
      {"cat\xFF\xFE"
       "dog\n",
       ""},
  };
  for (const auto& c : cases) {
    const auto r = Spell({}, c.in);
    EXPECT_EQ(r.out, c.out) << c.in;
    EXPECT_EQ(r.err, "") << c.in;
  }
}

// A word followed by a full stop is known when the dictionary holds it with the full stop, as
// hunspell's Czech and French dictionaries hold např. and etc.; without the full stop it is
// not, and the parts of e.g are each a word.
TEST_F(SpellTest, AbbreviationsKeepTheirFullStop) {
  const std::string abbreviations = (dir_.path() / "abbreviations.bin").string();
  ASSERT_EQ(
      test::RunCli({"build", "-o", abbreviations, "-"}, "např.\netc.\ne.g.\nz.B.\nthe\n").exitCode,
      0);
  const auto r =
      test::RunCli({"spell", "-d", abbreviations}, "Např. the etc. e.g. z.B. the. etc např e.g\n");
  EXPECT_EQ(r.out, "etc\nnapř\ne\ng\n");
  EXPECT_EQ(r.exitCode, 1);
}

// -n's columns are GCC's: the first is 1, a tab goes to the next stop of every 8, a wide
// character takes 2, a combining mark none. GCC itself is the oracle: it reports an
// undeclared name on the same line at its column.
TEST_F(SpellTest, ColumnsAreTheOnesGccReports) {
  const std::vector<std::string> lines = {
      "int f(void) { return zzzq; }",
      "\tint f(void) { return zzzq; }",
      "int f(void) {\treturn\t zzzq; }",
      "int f(void) { /* na\u00EFve \u65E5\u672C\tcafe\u0301 */ return zzzq; }",
      "int f(void) { /* \uFF21\uFF22 \u0915\u094D\u0937 \t*/ return zzzq; }",
  };
  const fs::path gcc = "/usr/bin/gcc";
  for (const std::string& line : lines) {
    const auto r = Spell({"-n"}, line + "\n");
    const std::size_t at = r.out.find(": zzzq\n");
    ASSERT_NE(at, std::string::npos) << r.out;
    const std::size_t start = r.out.rfind(':', at - 1) + 1;
    const std::string ours = r.out.substr(start, at - start);
    if (!fs::exists(gcc)) GTEST_SKIP() << "gcc is not installed";
    const fs::path source = dir_.Write("column.c", line + "\n");
    const auto compiled = test::RunProcess(
        {gcc.string(), "-fsyntax-only", "-fdiagnostics-plain-output", source.string()}, "");
    const std::string where = source.string() + ":1:";
    const std::size_t placed = compiled.err.find(where);
    ASSERT_NE(placed, std::string::npos) << compiled.err;
    const std::string theirs =
        compiled.err.substr(placed + where.size(),
                            compiled.err.find(':', placed + where.size()) - placed - where.size());
    EXPECT_EQ(ours, theirs) << line;
  }
}

// Lines of any length are checked whole: a word across the point where a long line is read
// in pieces is not cut, and its column counts from the line's start.
TEST_F(SpellTest, LongLinesAreCheckedWhole) {
  std::string line;
  while (line.size() < (1u << 20) - 3) line += "cat ";
  const std::size_t qwerty = line.size() + 1;
  line += "qwerty";
  while (line.size() < (3u << 20)) line += " dog";
  const std::size_t dgo = line.size() + 2;
  line += " dgo\n";
  const auto r = Spell({"-n"}, line + "dgo\n");
  EXPECT_EQ(r.out, "(standard input):1:" + std::to_string(qwerty) + ": qwerty\n" +
                       "(standard input):1:" + std::to_string(dgo) + ": dgo\n" +
                       "(standard input):2:1: dgo\n");
  EXPECT_EQ(r.exitCode, 1);
}

// A binary file (a NUL byte in its first 32 KiB) is skipped with a message, as grep skips
// one, and the exit status says trouble; the other files are checked.
TEST_F(SpellTest, BinaryFilesAreSkipped) {
  std::string binary = "ELF dgo";
  binary += std::string(1, '\0') + "qqq xxyz\n";
  const std::string file = dir_.Write("prog", binary).string();
  const auto r = Spell({file, text_});
  EXPECT_EQ(r.err, "velk-cli: " + file + ": binary file, skipped\n");
  EXPECT_EQ(r.out, Contents(kFolder / "expected-plain.txt"));
  EXPECT_EQ(r.exitCode, 2);
  // A NUL past the first 32 KiB does not make text binary.
  const std::string late =
      dir_.Write("late", std::string(40000, ' ') + "dgo" + '\0' + "\n").string();
  EXPECT_EQ(Spell({late}).out, "dgo\n");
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

// hunspell, given the same words, finds the same unknown words in the text (its first three
// lines: the fourth holds letters outside the code page, which hunspell's UTF-8 dictionary
// holds). hunspell checks the parts of a hyphenated word only, so it also flags "mother" and
// "law" of the list's mother-in-law; and it cuts "3rd" to "rd", which Velk skips whole.
TEST_F(SpellTest, FindsWhatHunspellFinds) {
  if (!fs::exists("/usr/bin/hunspell")) GTEST_SKIP() << "hunspell is not installed";
  std::string words = Contents(kFolder / "words.txt");
  const std::size_t count = Lines(words).size();
  dir_.Write("hun.dic", std::to_string(count) + "\n" + words);
  dir_.Write("hun.aff", "SET UTF-8\nWORDCHARS \xE2\x80\x99\n");
  std::string text = Contents(text_);
  std::size_t end = 0;
  for (int line = 0; line < 3; ++line) end = text.find('\n', end) + 1;
  text.resize(end);
  const auto hunspell =
      test::RunProcess({"/usr/bin/hunspell", "-d", (dir_.path() / "hun").string(), "-l"}, text);
  ASSERT_EQ(hunspell.exitCode, 0) << hunspell.err;
  std::set<std::string> theirs = Lines(hunspell.out);
  for (const char* word : {"mother", "law", "rd"}) EXPECT_EQ(theirs.erase(word), 1u) << word;
  EXPECT_EQ(Lines(Spell({}, text).out), theirs);
}

}  // namespace
}  // namespace velk
