// velk-lsp's documents: positions in UTF-16 and UTF-8, the prose of program text, and
// incremental changes against a document scanned afresh after every edit.
#include "lsp/document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "cli_support/cli_support.h"
#include "tests/support/test_support.h"

namespace velk::lsp {
namespace {

TEST(PositionEncodingTest, UnitsAndOffsetsAgree) {
  // "Łódź 😀 x": Ł ó d ź (two bytes each but d), a space, the emoji (four bytes, two UTF-16
  // units), a space, x.
  const std::string line = "Łódź 😀 x";
  struct Case {
    std::size_t byte, utf16;
  };
  const Case cases[] = {{0, 0}, {2, 1}, {4, 2}, {5, 3}, {7, 4}, {8, 5}, {12, 7}, {13, 8}, {14, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(UnitsBefore(line, c.byte, PositionEncoding::kUtf16), c.utf16) << c.byte;
    EXPECT_EQ(UnitsBefore(line, c.byte, PositionEncoding::kUtf8), c.byte) << c.byte;
    EXPECT_EQ(ByteOffset(line, c.utf16, PositionEncoding::kUtf16), c.byte) << c.utf16;
    EXPECT_EQ(ByteOffset(line, c.byte, PositionEncoding::kUtf8), c.byte) << c.byte;
  }
  // Inside a character: its start. Past the end: the end.
  EXPECT_EQ(ByteOffset(line, 6, PositionEncoding::kUtf16), 8u);  // between the surrogates
  EXPECT_EQ(ByteOffset(line, 1, PositionEncoding::kUtf8), 0u);   // inside Ł
  EXPECT_EQ(ByteOffset(line, 99, PositionEncoding::kUtf16), line.size());
  EXPECT_EQ(ByteOffset(line, 99, PositionEncoding::kUtf8), line.size());
  // Malformed bytes are a unit each, and a sequence cut short by the line's end too.
  const std::string bad = "a\xFF\xC3";
  EXPECT_EQ(UnitsBefore(bad, bad.size(), PositionEncoding::kUtf16), 3u);
  EXPECT_EQ(ByteOffset(bad, 2, PositionEncoding::kUtf16), 2u);
}

TEST(ProseRegionsTest, ProgramTextKeepsCommentsAndStrings) {
  struct Case {
    Syntax syntax;
    ScanState start;
    std::string line, prose;
    ScanState end;
  };
  using S = ScanState;
  const Case cases[] = {
      {Syntax::kCLike, S::kCode, R"(f("a\nb"); // c)", R"(   a  b       c)", S::kCode},
      {Syntax::kCLike, S::kCode, "x /* a", "     a", S::kBlockComment},
      {Syntax::kCLike, S::kBlockComment, "a */ x \"b", "a       b", S::kCode},
      {Syntax::kCLike, S::kCode, "c = 'a'; 1'000", "              ", S::kCode},
      {Syntax::kCLike, S::kCode, "#include \"a/b.h\"  // c", "                     c", S::kCode},
      {Syntax::kCLike, S::kCode, " # import <a.h> /* c", "                   c", S::kBlockComment},
      {Syntax::kPython, S::kCode, "f'a' # b", "  a    b", S::kCode},
      {Syntax::kPython, S::kCode, "x = \"\"\"a", "       a", S::kTripleDouble},
      {Syntax::kPython, S::kTripleDouble, "a\"\"\" + 'b'", "a       b ", S::kCode},
      {Syntax::kShell, S::kCode, "a#b # c", "      c", S::kCode},
      {Syntax::kShell, S::kCode, "echo \"a $HOME ${x} b", "      a            b", S::kDoubleQuoted},
      {Syntax::kShell, S::kSingleQuoted, "a $b' c", "a $b   ", S::kCode},
      {Syntax::kMarkdown, S::kCode, "a ``b ` c`` [d](e f) g", "a           [d       g", S::kCode},
      {Syntax::kMarkdown, S::kCode, "   ~~~ x", "        ", S::kFence},
      {Syntax::kMarkdown, S::kFence, "a", " ", S::kFence},
      {Syntax::kMarkdown, S::kFence, "```", "   ", S::kCode},
      {Syntax::kPlainText, S::kCode, "a /* b", "a /* b", S::kCode},
  };
  for (const Case& c : cases) {
    std::string prose;
    EXPECT_EQ(ProseOfLine(c.syntax, c.line, c.start, &prose), c.end) << c.line;
    EXPECT_EQ(prose, c.prose) << c.line;
  }
}

// The UTF-8 of code points.
std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The UTF-16 units of the first count code points of a line.
std::size_t Utf16Units(const std::u32string& line, std::size_t count) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < count; ++i) units += line[i] > 0xFFFF ? 2 : 1;
  return units;
}

std::vector<std::u32string> Lines(const std::u32string& text) {
  std::vector<std::u32string> lines(1);
  for (const char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

class DocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    std::string error;
    checker_ = cli::LanguageChecker::Open(VELK_DICT_DIR "/english.bin", &error, cli::Note);
    ASSERT_TRUE(checker_) << error;
  }

  test::TempDir home_;
  std::unique_ptr<cli::LanguageChecker> checker_;
};

// Random edits, each applied to a document incrementally and compared with a document made
// afresh from the same text: the same lines and the same unknown words in the same places.
TEST_F(DocumentTest, IncrementalEditsAgreeWithAFreshScan) {
  const std::u32string pieces[] = {U"the ",    U"recieve ", U"/* ", U" */",    U"// ",
                                   U"\"",      U"teh",      U"\n",  U"😀",      U"Łódź ",
                                   U"wierd\n", U"'",        U"\\",  U"x = 1;", U"word"};
  for (const Syntax syntax :
       {Syntax::kCLike, Syntax::kPython, Syntax::kShell, Syntax::kMarkdown, Syntax::kPlainText}) {
    std::mt19937 random(7);
    std::u32string text = U"int a; // the recieve\n\"teh\" /* wierd\n*/ done\n";
    Document document(Utf8(text), syntax, PositionEncoding::kUtf16, checker_.get());
    for (int edit = 0; edit < 400; ++edit) {
      const std::vector<std::u32string> lines = Lines(text);
      // Two places at code-point boundaries, as line and code point, then as offsets.
      auto place = [&](std::size_t* line, std::size_t* point) {
        *line = random() % lines.size();
        *point = random() % (lines[*line].size() + 1);
      };
      std::size_t l1, p1, l2, p2;
      place(&l1, &p1);
      place(&l2, &p2);
      if (l2 < l1 || (l2 == l1 && p2 < p1)) std::swap(l1, l2), std::swap(p1, p2);
      if (random() % 3 != 0) l2 = l1, p2 = std::min(lines[l1].size(), p1 + random() % 3);
      std::u32string inserted;
      for (std::size_t n = random() % 3; n > 0; --n)
        inserted += pieces[random() % std::size(pieces)];
      // The text as code points: where each place falls.
      auto offset = [&](std::size_t line, std::size_t point) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < line; ++i) at += lines[i].size() + 1;
        return at + point;
      };
      const std::size_t from = offset(l1, p1), to = offset(l2, p2);
      text = text.substr(0, from) + inserted + text.substr(to);
      document.Change({{l1, Utf16Units(lines[l1], p1)}, {l2, Utf16Units(lines[l2], p2)}},
                      Utf8(inserted));

      const Document fresh(Utf8(text), syntax, PositionEncoding::kUtf16, checker_.get());
      ASSERT_EQ(document.lineCount(), fresh.lineCount()) << "edit " << edit;
      for (std::size_t i = 0; i < fresh.lineCount(); ++i) {
        ASSERT_EQ(document.line(i), fresh.line(i)) << "edit " << edit << ", line " << i;
        const auto& mine = document.unknownWords(i);
        const auto& theirs = fresh.unknownWords(i);
        ASSERT_EQ(mine.size(), theirs.size()) << "edit " << edit << ", line " << i;
        for (std::size_t w = 0; w < mine.size(); ++w) {
          EXPECT_EQ(mine[w].word, theirs[w].word);
          EXPECT_EQ(mine[w].start, theirs[w].start);
          EXPECT_EQ(mine[w].end, theirs[w].end);
        }
      }
    }
  }
}

TEST_F(DocumentTest, ATypedLetterRescansOneLine) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "int a; // a recieve b\n";
  Document document(text, Syntax::kCLike, PositionEncoding::kUtf16, checker_.get());
  const std::size_t scanned = document.linesScanned();
  document.Change({{500, 12}, {500, 12}}, "x");
  EXPECT_EQ(document.linesScanned() - scanned, 1u);
  EXPECT_EQ(document.unknownWords(500)[0].word, "xrecieve");
  // A comment opened above changes every line after it, and all are rescanned.
  document.Change({{0, 0}, {0, 0}}, "/*");
  EXPECT_EQ(document.linesScanned() - scanned, 1u + document.lineCount());
}

}  // namespace
}  // namespace velk::lsp
