// Reading word lists: lines, encodings, and the lines that cannot be words.
#include "builder/word_list.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace velk {
namespace {

using Words = std::vector<std::string>;

// Repeats bytes, not characters: 255 times "\xC3\xA9" is 510 bytes but 255 characters, which is
// what the length limit tests need.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The name goes in exactly as the test spells it, so that differences in case and hyphens reach
// the reader.
WordListOptions Encoding(const std::string& name, bool skipInvalid = false) {
  WordListOptions options;
  options.inputEncoding = name;
  options.skipInvalid = skipInvalid;
  return options;
}

// Default options: the tests expect them to read UTF-8 and to stop at an invalid line.
const WordListOptions kUtf8;
const WordListOptions kCp1252 = Encoding("cp1252");

// A carriage return at the end of a line is dropped, even on a last line without a newline, and
// blank lines give no word. Whatever the input encoding, words come out in UTF-8: the cp1252 byte
// 0x80 becomes the three bytes of the euro sign. The bytes EF BB BF are dropped as a byte order
// mark in UTF-8 input, but in cp1252 they are three characters of the word. The UTF-16LE row gives
// its length, 10, since a plain literal would end at its first NUL.
TEST(WordListTest, ReadsOneWordPerLine) {
  const struct {
    std::string text;
    WordListOptions options;
    Words words;  // UTF-8
  } cases[] = {
      {"", kUtf8, {}},
      {"a\nb\n", kUtf8, {"a", "b"}},
      {"last line without newline\nx", kUtf8, {"last line without newline", "x"}},
      {"a\r\nb\r\n\r\n\n\nc\r", kUtf8, {"a", "b", "c"}},
      {"dup\ndup\n", kUtf8, {"dup", "dup"}},  // merged later, by the compiler
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9\n",
       kUtf8,
       {"caf\xC3\xA9"}},
      {"\xC5\x92uvre\n\xE2\x82\xAC\n\xD0\x96\n", kUtf8, {"\xC5\x92uvre", "\xE2\x82\xAC", "Ж"}},
      {Repeat("\xC3\xA9", 255), kUtf8, {Repeat("\xC3\xA9", 255)}},  // 255 characters
      {"x\n", Encoding("utf8"), {"x"}},
      // Other encodings through iconv, their names in any case; no byte order mark.
      {"caf\xE9\r\n\x80\x9F\n\xEF\xBB\xBFx\n",
       kCp1252,
       {"caf\xC3\xA9", "\xE2\x82\xAC\xC5\xB8", "\xC3\xAF\xC2\xBB\xC2\xBFx"}},
      {"\xA3\xF3"
       "d\x9F\n",
       Encoding("WINDOWS-1250"),
       {"Łódź"}},
      {"caf\xE9\n", Encoding("Latin1"), {"caf\xC3\xA9"}},
      {"\xA4uro\n",
       Encoding("iso-8859-15"),
       {"\xE2\x82\xAC"
        "uro"}},
      {std::string("a\0b\0\n\0\n\0c\0", 10), Encoding("UTF-16LE"), {"ab", "c"}},
      {Repeat("\xE9", 255), Encoding("latin1"), {Repeat("\xC3\xA9", 255)}},
  };
  for (const auto& c : cases) {
    ListedWords words;
    std::size_t skipped = 0;
    Error error;
    EXPECT_TRUE(ReadWordList(c.text, "list.txt", c.options, &words, &skipped, &error))
        << test::Printable(c.text) << ": " << error.message;
    EXPECT_EQ(words.words, c.words) << test::Printable(c.text);
    // Blank lines are passed over without being counted as skipped.
    EXPECT_EQ(skipped, 0u);
  }
}

TEST(WordListTest, WordsKnowTheirListAndLine) {
  ListedWords words;
  std::size_t skipped = 0;
  Error error;
  ASSERT_TRUE(ReadWordList("a\n\nb\r\n", "first.txt", kUtf8, &words, &skipped, &error));
  ASSERT_TRUE(ReadWordList("", "empty.txt", kUtf8, &words, &skipped, &error));
  ASSERT_TRUE(ReadWordList("\n\nc", "third.txt", Encoding("latin1"), &words, &skipped, &error));
  // Where is asked for indexes 0 to 2 below, so the test must stop if fewer words were read.
  ASSERT_EQ(words.words, (Words{"a", "b", "c"}));
  EXPECT_EQ(words.Where(0), "first.txt:1");
  EXPECT_EQ(words.Where(1), "first.txt:3");
  EXPECT_EQ(words.Where(2), "third.txt:3");
}

// Lines count from 1 and byte offsets from 0 within the line: "t\xE4" on the fourth line fails at
// offset 1. The length limit counts one byte for an é even when the input is UTF-8, so 256 of them
// are reported as 256 bytes, not 512. The UTF-16LE row has 5 bytes, which leaves half a code unit
// at the end.
TEST(WordListTest, InvalidLineIsAnErrorNamingFileAndLine) {
  const struct {
    std::string text;
    WordListOptions options;
    const char* error;
  } cases[] = {
      {"ok\n\nna\xC3\xAFve\nt\xE4\n", kUtf8, "list.txt:4: not valid UTF-8 (byte 0xE4 at offset 1)"},
      {"\xED\xA0\x80\n", kUtf8, "list.txt:1: not valid UTF-8 (byte 0xED at offset 0)"},
      {"a\r\n\r\nb\xFF\r\n", kUtf8, "list.txt:3: not valid UTF-8 (byte 0xFF at offset 1)"},
      {std::string("a\nb\0c\n", 6), kUtf8, "list.txt:2: holds a NUL byte"},
      {std::string("b\0c", 3), kCp1252, "list.txt:1: holds a NUL byte"},
      {"a\x1A\n", kUtf8,
       "list.txt:1: holds byte 0x1A, which stands for characters the code "
       "page lacks"},
      {"\x1A", kCp1252,
       "list.txt:1: holds byte 0x1A, which stands for characters the code "
       "page lacks"},
      {std::string(256, 'a'), kUtf8, "list.txt:1: word of 256 bytes; a word holds at most 255"},
      {Repeat("\xC3\xA9", 256), kUtf8, "list.txt:1: word of 256 bytes; a word holds at most 255"},
      {"x\n" + std::string(300, '\xE9'), kCp1252,
       "list.txt:2: word of 300 bytes; a word holds at most 255"},
      {"ok\n\ncaf\xE9\n", Encoding("ASCII"), "list.txt:3: not valid ASCII (byte 0xE9 at offset 3)"},
      {"ok\nna\x81ve\n", kCp1252, "list.txt:2: not valid cp1252 (byte 0x81 at offset 2)"},
      {std::string("a\0\n\0b", 5), Encoding("UTF-16LE"),
       "list.txt:2: not valid UTF-16LE (cut short at the end)"},
      {"a\n", Encoding("no-such-encoding"), "unknown input encoding no-such-encoding"},
  };
  for (const auto& c : cases) {
    ListedWords words;
    std::size_t skipped = 0;
    Error error;
    EXPECT_FALSE(ReadWordList(c.text, "list.txt", c.options, &words, &skipped, &error))
        << test::Printable(c.text);
    EXPECT_EQ(error.message, c.error) << test::Printable(c.text);
    // What the build command branches on to suggest --input-encoding.
    const bool notText = std::string_view(c.error).find(": not valid ") != std::string_view::npos;
    const bool unknown = std::string_view(c.error).starts_with("unknown input encoding");
    // The expected code is derived from the expected message, so the two must be changed together.
    // A NUL, byte 0x1A and an overlong word are all kInvalidWord: the text could be decoded, but
    // the line is no word.
    EXPECT_EQ(error.code, notText   ? ErrorCode::kInvalidText
                          : unknown ? ErrorCode::kUnknownEncoding
                                    : ErrorCode::kInvalidWord)
        << test::Printable(c.text);
  }
}

TEST(WordListTest, SkipInvalidCountsTheLinesItLeavesOut) {
  const struct {
    std::string text;
    WordListOptions options;
    Words words;
    std::vector<std::string> where;
    std::size_t skipped;
  } cases[] = {
      {"a\n\xE4\xB8\xAD\nb\r\n\xFF\n" + std::string(256, 'z') + "\nc\x1A\nd",
       Encoding("UTF-8", true),
       {"a", "\xE4\xB8\xAD", "b", "d"},
       {"list.txt:1", "list.txt:2", "list.txt:3", "list.txt:7"},
       3},
      // iconv's refusals too, and the lines after keep their numbers.
      {"a\nb\xE9x\nc\n\xFF\n\nd\n\xFE",
       Encoding("ascii", true),
       {"a", "c", "d"},
       {"list.txt:1", "list.txt:3", "list.txt:6"},
       3},
  };
  for (const auto& c : cases) {
    ListedWords words;
    std::size_t skipped = 0;
    Error error;
    ASSERT_TRUE(ReadWordList(c.text, "list.txt", c.options, &words, &skipped, &error))
        << error.message;
    EXPECT_EQ(words.words, c.words);
    std::vector<std::string> where;
    // Collected into one list, so that a failure shows the places of all the words together.
    for (std::size_t i = 0; i < words.words.size(); ++i) where.push_back(words.Where(i));
    EXPECT_EQ(where, c.where);
    EXPECT_EQ(skipped, c.skipped);
  }
}

// Case and hyphens may vary, as in "UTF-8" and "utf8". A name that merely looks like an encoding,
// such as "utf-9", is refused.
TEST(WordListTest, KnowsTheEncodingsIconvKnowsByAnyOfTheirNames) {
  for (const char* name :
       {"UTF-8", "utf8", "cp1252", "WINDOWS-1251", "latin1", "ISO-8859-15", "utf-16", "koi8-r"}) {
    EXPECT_TRUE(KnownInputEncoding(name)) << name;
  }
  for (const char* name : {"", "no-such-encoding", "utf-9"}) {
    EXPECT_FALSE(KnownInputEncoding(name)) << name;
  }
}

}  // namespace
}  // namespace velk
