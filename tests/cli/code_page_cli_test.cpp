// Dictionaries in other code pages through velk-cli: what build chooses and says, the letter
// cases of each language, what info reports, and a Windows-1252 file from before the
// code-page block answering as it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/folder_contents.h"
#include "tests/support/test_support.h"
#include "velk/code_page.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

class CodePageCliTest : public ::testing::Test {
 protected:
  test::ProcessResult Run(const Words& args, const std::string& in = "") {
    return test::RunCli(args, in, {"VELK_DICTIONARY=", "HOME=" + dir_.path().string()});
  }
  // Compiles the UTF-8 list (and options) into NAME.bin; returns its path.
  std::string Build(const std::string& name, const std::string& list, Words options = {}) {
    const std::string out = (dir_.path() / (name + ".bin")).string();
    Words args = {"build", "-o", out};
    args.insert(args.end(), options.begin(), options.end());
    const auto r = Run(args, list);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return out;
  }
  test::TempDir dir_;
};

TEST_F(CodePageCliTest, BuildTakesTheFirstCodePageThatHoldsEveryWordAndSaysWhich) {
  const struct {
    std::string list;
    Words options;
    const char* codePage;
    std::string dump = "";  // in UTF-8, when the list is not
  } cases[] = {
      {"caf\xC3\xA9\ntable\n", {}, "WINDOWS-1252"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA\n",
       {},
       "WINDOWS-1250"},                                                    // Łódź
      {"\xD0\x96\xD1\x83\xD0\xBA\n", {}, "WINDOWS-1251"},                  // Жук
      {"\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n", {}, "WINDOWS-1253"},  // Σοφία
      {"\xC4\xB0stanbul\n", {}, "WINDOWS-1254"},                           // İstanbul
      {"\xC5\xB2\n", {}, "WINDOWS-1257"},                                  // Ų
      {"\xC4\x88iu\n", {}, "ISO-8859-3"},                                  // Ĉiu
      {"עברית\n", {}, "WINDOWS-1255"},
      {"ภาษา\n", {}, "WINDOWS-874"},
      {"table\n", {"--code-page", "cp1251"}, "WINDOWS-1251"},
      {"caf\xE9\n",
       {"--input-encoding", "latin1", "--code-page=latin3"},
       "ISO-8859-3",
       "caf\xC3\xA9\n"},
  };
  for (const auto& c : cases) {
    const std::string out = (dir_.path() / "out.bin").string();
    Words args = {"build", "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto r = Run(args, c.list);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(std::string(", code page ") + c.codePage + ", "), std::string::npos)
        << r.err;
    const auto info = Run({"info", out});
    EXPECT_NE(info.out.find(std::string("\ncode page: ") + c.codePage + "\n"), std::string::npos)
        << info.out;
    EXPECT_EQ(Run({"dump", out}).out, c.dump.empty() ? c.list : c.dump);
  }
}

// Words that no 8-bit code page holds go into UTF-8; a code page given that lacks a letter
// stops the build.
TEST_F(CodePageCliTest, WordsNoCodePageHoldsAreBuiltInUtf8) {
  const std::string list = dir_.Write("list.txt",
                                      "a\n\xC5\x81\xC3\xB3"
                                      "d\xC5\xBA\n\xD0\x96\n")
                               .string();
  const std::string out = (dir_.path() / "out.bin").string();
  const struct {
    Words args;
    std::string dump;
  } built[] = {
      {{list},
       "a\n\xC5\x81\xC3\xB3"
       "d\xC5\xBA\n\xD0\x96\n"},
      {{"-"}, "\xE4\xB8\xAD\n"},
  };
  for (const auto& c : built) {
    Words args = {"build", "-o", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Run(args, "\xE4\xB8\xAD\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(", code page UTF-8, "), std::string::npos) << r.err;
    EXPECT_EQ(Run({"dump", out}).out, c.dump);
    fs::remove(out);
  }
  const auto given = Run({"build", "-o", out, "--code-page", "WINDOWS-1252", list});
  EXPECT_EQ(given.exitCode, 2);
  EXPECT_EQ(given.err,
            "velk-cli: " + list + ":2: \xC5\x81 (U+0141) is not in the code page WINDOWS-1252\n");
  EXPECT_FALSE(fs::exists(out));
  const auto skipped = Run({"build", "-o", out, "--skip-invalid=50", list});
  ASSERT_EQ(skipped.exitCode, 0) << skipped.err;
  EXPECT_TRUE(skipped.err.starts_with("velk-cli: skipped 1 invalid word\n")) << skipped.err;
  EXPECT_EQ(Run({"dump", out}).out,
            "a\n\xC5\x81\xC3\xB3"
            "d\xC5\xBA\n");

  const auto unknown = Run({"build", "-o", out, "--code-page", "KOI8-R"}, "a\n");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.starts_with(
      "velk-cli: unknown code page 'KOI8-R' (a dictionary can be in WINDOWS-1252, "
      "WINDOWS-1250, WINDOWS-1251, WINDOWS-1253, WINDOWS-1254, WINDOWS-1257, ISO-8859-3, "
      "ISO-8859-16, WINDOWS-1255, WINDOWS-1256, WINDOWS-874, RK1048 or UTF-8)\n"))
      << unknown.err;
}

// The two cases of each language's letters, through check, close and match, in either-case
// mode and with -s.
TEST_F(CodePageCliTest, LetterCasesOfEachLanguage) {
  const struct {
    const char* language;
    std::string list;
    std::string query;  // another case of a word of the list
    bool eitherCase;    // whether it is found while letters match either case
  } cases[] = {
      {"Polish",
       "\xC5\x82\xC3\xB3"
       "d\xC5\xBA\n",
       "\xC5\x81\xC3\x93"
       "D\xC5\xB9",
       true},                                                                         // ŁÓDŹ
      {"Ukrainian", "\xD0\xB6\xD1\x83\xD0\xBA\n", "\xD0\x96\xD0\xA3\xD0\x9A", true},  // ЖУК
      {"Greek", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n",
       "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91", true},  // ΣΟΦΊΑ
      // Final sigma has no capital of its own: ΛΌΓΟΣ is not λόγος.
      {"Greek", "\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82\n",
       "\xCE\x9B\xCE\x8C\xCE\x93\xCE\x9F\xCE\xA3", false},
      {"Esperanto", "\xC4\x89\x65\x66\x6F\n", "\xC4\x88\x45\x46\x4F", true},  // ĈEFO
      {"Lithuanian", "\xC5\xB3\x6F\x67\x61\n", "\xC5\xB2OGA", true},          // ŲOGA
      // Turkish: İ pairs with i, I with ı.
      {"Turkish", "\xC4\xB0stanbul\n\xC4\xB1rmak\n", "istanbul", true},
      {"Turkish", "\xC4\xB0stanbul\n\xC4\xB1rmak\n", "ISTANBUL", false},
      {"Turkish", "\xC4\xB0stanbul\n\xC4\xB1rmak\n", "IRMAK", true},
      {"Turkish", "\xC4\xB0stanbul\n\xC4\xB1rmak\n", "\xC4\xB0RMAK", false},
      // Elsewhere I pairs with i, and İ, ı have no other case.
      {"Maltese", "\xC4\xA7\x61lib\n",
       "\xC4\xA6"
       "ALIB",
       true},  // ĦALIB
      {"Esperanto", "indico\n\xC4\x89u\n", "INDICO", true},
      {"German",
       "stra\xC3\x9F"
       "e\n",
       "STRASSE", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.query);
    const std::string dict = Build("lang", c.list);
    const auto either = Run({"check", "-d", dict, c.query});
    EXPECT_EQ(either.exitCode, c.eitherCase ? 0 : 1) << either.out << either.err;
    EXPECT_EQ(Run({"check", "-d", dict, "-s", c.query}).exitCode, 1);
    const auto closeEither = Run({"close", "-d", dict, c.query});
    const auto matchEither = Run({"match", "-d", dict, c.query});
    if (c.eitherCase) {
      // The query's one word of the list, in the list's spelling.
      EXPECT_EQ(closeEither.exitCode, 0) << closeEither.err;
      EXPECT_EQ(matchEither.exitCode, 0) << matchEither.err;
      EXPECT_EQ(closeEither.out, matchEither.out);
      EXPECT_NE(c.list.find(matchEither.out), std::string::npos) << matchEither.out;
    } else {
      EXPECT_EQ(matchEither.exitCode, 1) << matchEither.out;
    }
    EXPECT_EQ(Run({"match", "-d", dict, "-s", c.query}).exitCode, 1);
  }
}

// Words of every length up to 255 bytes, ASCII or not at each place, in several code pages:
// a listing prints each as UTF-8, one per line, in byte order, across many 64 KB blocks.
TEST_F(CodePageCliTest, ListingsPrintEveryWordAsUtf8) {
  for (const char* name : {"WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1251", "WINDOWS-1253"}) {
    const CodePage& page = *CodePage::Named(name);
    std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (int b = 0xA0; b < 0x100; ++b) {
      const char32_t u = page.ToUnicode(static_cast<unsigned char>(b));
      if (u >= 0xA0 && u < 0xE000) letters.push_back(static_cast<char>(b));
    }
    const auto utf8 = [&page](const std::string& bytes) {
      std::string text;
      for (const char b : bytes) AppendUtf8(page.ToUnicode(static_cast<unsigned char>(b)), text);
      return text;
    };
    std::vector<std::string> words = {std::string(255, letters.back()), std::string(255, 'z')};
    for (std::size_t i = 0; i < 3000; ++i) {
      std::string word;
      const std::size_t length = 1 + (i * 37) % 255;
      // Mostly ASCII words with a letter from 0x80 up at one place, or none; some all high.
      const bool allHigh = i % 7 == 0;
      for (std::size_t k = 0; k < length; ++k) {
        const std::size_t pick = (i * 131 + k * 17) % letters.size();
        word.push_back(letters[allHigh ? 26 + pick % (letters.size() - 26) : pick % 26]);
      }
      if (i % 3 == 1) word[i % length] = letters.back();
      words.push_back(word);
    }
    std::string list;
    for (const std::string& word : words) list += utf8(word) + "\n";
    const std::string dict = Build("listing", list, {"--code-page", name});
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::string expected;
    for (const std::string& word : words) expected += utf8(word) + "\n";
    ASSERT_GT(expected.size(), 4u * 65536) << name;
    EXPECT_EQ(Run({"dump", dict}).out, expected) << name;
    EXPECT_EQ(Run({"match", "-d", dict, "-s", "*"}).out, expected) << name;
  }
}

TEST_F(CodePageCliTest, InfoChecksTheChecksumOfTheCodePageBlock) {
  const std::string polish = Build("polish",
                                   "\xC5\x82\xC3\xB3"
                                   "d\xC5\xBA\nzupa\n");
  const auto good = Run({"info", polish});
  ASSERT_EQ(good.exitCode, 0) << good.err;
  EXPECT_NE(good.out.find("\ncode page: WINDOWS-1250\n"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find(", matches header and cells\n"), std::string::npos) << good.out;

  const std::string western = Build("western", "zupa\n");
  const auto legacy = Run({"info", western});
  ASSERT_EQ(legacy.exitCode, 0) << legacy.err;
  EXPECT_NE(legacy.out.find("\ncode page: WINDOWS-1252\nlanguage: none given\nchecksum: none "
                            "(the file has no code-page block)\n"),
            std::string::npos)
      << legacy.out;

  // One bit of one free cell flipped: the searches cannot tell, the checksum can.
  std::string bytes = test::FileContents(polish);
  std::size_t cell = 12;
  while (bytes.substr(cell, 4) != std::string(4, '\0')) cell += 4;
  bytes[cell + 1] = 1;
  const std::string damaged = dir_.Write("damaged.bin", bytes).string();
  EXPECT_EQ(Run({"check", "-d", damaged, "zupa"}).exitCode, 0);
  const auto r = Run({"info", damaged});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "velk-cli: " + damaged +
                       ": damaged: header and cells do not match the checksum of the code-page "
                       "block\n");
  EXPECT_NE(r.out.find(", but header and cells give "), std::string::npos) << r.out;
}

TEST_F(CodePageCliTest, AFileWithABadBlockIsRefusedWithTheReason) {
  std::string bytes = test::FileContents(Build("polish",
                                               "\xC5\x82\xC3\xB3"
                                               "d\xC5\xBA\n"));
  bytes.resize(bytes.size() - 4);
  const std::string cut = dir_.Write("cut.bin", bytes).string();
  for (const Words& args :
       {Words{"check", "-d", cut, "a"}, Words{"info", cut}, Words{"dump", cut}}) {
    const auto r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_NE(r.err.find(cut), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("bad code-page block: cut short: 56 of its 60 bytes"), std::string::npos)
        << r.err;
  }
}

// The language goes into the file with its English name; each command sees it, and a
// Windows-1252 file that says its language gets a block for it.
TEST_F(CodePageCliTest, BuildRecordsTheLanguageThatInfoShows) {
  const struct {
    std::string list;
    const char* tag;
    const char* summary;  // in build's summary
    const char* info;     // info's line
  } cases[] = {
      {"\xD0\x96\xD1\x83\xD0\xBA\n", "ru", ", code page WINDOWS-1251, language ru, ",
       "\ncode page: WINDOWS-1251\nlanguage: Russian (ru)\nchecksum: CRC-32 "},
      {"caf\xC3\xA9\n", "pt-br", ", code page WINDOWS-1252, language pt-BR, ",
       "\ncode page: WINDOWS-1252\nlanguage: Portuguese (Brazil) (pt-BR)\nchecksum: CRC-32 "},
      {"bok\n", "nb", ", language nb, ", "\nlanguage: Norwegian Bokm\xC3\xA5l (nb)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    const std::string out = (dir_.path() / "out.bin").string();
    const auto r = Run({"build", "--language", c.tag, "-o", out}, c.list);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(c.summary), std::string::npos) << r.err;
    const auto info = Run({"info", out});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find(c.info), std::string::npos) << info.out;
    EXPECT_EQ(Run({"dump", out}).out, c.list);
  }
  for (const char* tag : {"xx", "r u", "", "ru_RU"}) {
    SCOPED_TRACE(tag);
    const auto r =
        Run({"build", "--language", tag, "-o", (dir_.path() / "no.bin").string()}, "a\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.find("velk-cli: language '" + std::string(tag) + "' "), 0u) << r.err;
    EXPECT_FALSE(fs::exists(dir_.path() / "no.bin"));
  }
}

// tests/fixtures/legacy-1252.bin was compiled before files could name a code page; velk-cli
// then gave these answers.
TEST_F(CodePageCliTest, AWindows1252FileFromBeforeAnswersAsBefore) {
  const std::string legacy = std::string(VELK_SOURCE_DIR) + "/tests/fixtures/legacy-1252.bin";
  const struct {
    Words args;
    const char* out;
    int status;
  } cases[] = {
      {{"close", "caf\xC3\xA9"}, "Caf\xC3\xA9\ncaf\xC3\xA9\n", 0},
      {{"close", "-s", "CAFE"}, "", 1},
      {{"close", "\xC3\x89TE"}, "\xC3\x89t\xC3\xA9\n\xC3\xA9t\xC3\xA9\n", 0},
      {{"close", "-s", "\xC3\x89te"}, "\xC3\x89t\xC3\xA9\n", 0},
      {{"close", "--distance", "uber"},
       "\xC3\x9c"
       "ber\t1\n\xC3\xBC"
       "ber\t1\n",
       0},
      {{"match", "-s", "\xC3\x89*"}, "\xC3\x89t\xC3\xA9\n", 0},
      {{"match", "*E"},
       "Stra\xC3\x9F"
       "e\nfa\xC3\xA7"
       "ade\nna\xC3\xAFve\n\xC5\x92uvre\n",
       0},
      {{"match", "*\xC3\xA9*"},
       "Caf\xC3\xA9\ncaf\xC3\xA9\nr\xC3\xA9sum\xC3\xA9\n\xC3\x89t\xC3\xA9\n\xC3\xA9t\xC3\xA9\n",
       0},
      {{"check", "\xC3\xBFves"}, "This word exists\n", 0},
      {{"check", "-s", "\xC3\xBFves"}, "This word does not exist\n", 1},
      {{"check", "STRASSE"}, "This word does not exist\n", 1},
      {{"check", "\xC5\x92UVRE"}, "This word exists\n", 0},
  };
  for (const auto& c : cases) {
    Words args = c.args;
    args.insert(args.begin() + 1, {"-d", legacy});
    const auto r = Run(args);
    EXPECT_EQ(r.out, c.out) << args.back();
    EXPECT_EQ(r.exitCode, c.status) << args.back();
  }
  const auto dump = Run({"dump", legacy});
  EXPECT_EQ(dump.out,
            "Caf\xC3\xA9\nStra\xC3\x9F"
            "e\ncaf\xC3\xA9\nfa\xC3\xA7"
            "ade\nmenu\nna\xC3\xAFve\n"
            "r\xC3\xA9sum\xC3\xA9\nzebra\n\xC5\x92uvre\n\xC5\xB8ves\n\xC3\x89t\xC3\xA9\n"
            "\xC3\x9C"
            "ber\n\xC3\xA9t\xC3\xA9\n\xC3\xBC"
            "ber\n");
  const auto info = Run({"info", legacy});
  EXPECT_NE(info.out.find("\ncode page: WINDOWS-1252\n"), std::string::npos) << info.out;
}

}  // namespace
}  // namespace velk
