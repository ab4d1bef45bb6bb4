// Reading word lists: lines, encodings, and the words that cannot go into a dictionary.
#include "builder/word_list.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace velk {
namespace {

using Words = std::vector<std::string>;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const WordListOptions kUtf8;
const WordListOptions kCodePage = {WordListEncoding::kCodePage, false};

TEST(WordListTest, ReadsOneWordALine) {
  const struct {
    std::string text;
    WordListOptions options;
    Words words;
  } cases[] = {
      {"", kUtf8, {}},
      {"a\nb\n", kUtf8, {"a", "b"}},
      {"last line without newline\nx", kUtf8, {"last line without newline", "x"}},
      {"a\r\nb\r\n\r\n\n\nc\r", kUtf8, {"a", "b", "c"}},
      {"dup\ndup\n", kUtf8, {"dup", "dup"}},  // merged later, by the compiler
      {"\xEF\xBB\xBF"
       "caf\xC3\xA9\n",
       kUtf8,
       {"caf\xE9"}},
      {"\xC5\x92uvre\n\xE2\x82\xAC\n\xC3\xBF\n", kUtf8, {"\x8Cuvre", "\x80", "\xFF"}},
      {Repeat("\xC3\xA9", 255), kUtf8, {std::string(255, '\xE9')}},  // 510 bytes of UTF-8
      {"caf\xE9\r\n\x80\x81\n\xEF\xBB\xBFx\n", kCodePage, {"caf\xE9", "\x80\x81", "\xEF\xBB\xBFx"}},
  };
  for (const auto& c : cases) {
    Words words;
    std::size_t skipped = 0;
    std::string error;
    EXPECT_TRUE(ReadWordList(c.text, "list.txt", c.options, &words, &skipped, &error))
        << test::Printable(c.text) << ": " << error;
    EXPECT_EQ(words, c.words) << test::Printable(c.text);
    EXPECT_EQ(skipped, 0u);
  }
}

TEST(WordListTest, InvalidWordIsAnErrorNamingFileAndLine) {
  const struct {
    std::string text;
    WordListOptions options;
    const char* error;
  } cases[] = {
      {"ok\n\nna\xC3\xAFve\nt\xE4\n", kUtf8, "list.txt:4: not valid UTF-8 (byte 0xE4 at offset 1)"},
      {"ok\n\xE4\xB8\xAD\n", kUtf8,
       "list.txt:2: \xE4\xB8\xAD (U+4E2D) is not in the code page Windows-1252"},
      {"\xED\xA0\x80\n", kUtf8, "list.txt:1: not valid UTF-8 (byte 0xED at offset 0)"},
      {"a\r\n\r\nb\xFF\r\n", kUtf8, "list.txt:3: not valid UTF-8 (byte 0xFF at offset 1)"},
      {std::string("a\nb\0c\n", 6), kUtf8, "list.txt:2: holds a NUL byte"},
      {std::string("b\0c", 3), kCodePage, "list.txt:1: holds a NUL byte"},
      {"a\x1A\n", kUtf8,
       "list.txt:1: holds byte 0x1A, which stands for characters the code "
       "page lacks"},
      {"\x1A", kCodePage,
       "list.txt:1: holds byte 0x1A, which stands for characters the code "
       "page lacks"},
      {std::string(256, 'a'), kUtf8, "list.txt:1: word of 256 bytes; a word holds at most 255"},
      {Repeat("\xC3\xA9", 256), kUtf8, "list.txt:1: word of 256 bytes; a word holds at most 255"},
      {"x\n" + std::string(300, '\xE9'), kCodePage,
       "list.txt:2: word of 300 bytes; a word holds at most 255"},
  };
  for (const auto& c : cases) {
    Words words;
    std::size_t skipped = 0;
    std::string error;
    EXPECT_FALSE(ReadWordList(c.text, "list.txt", c.options, &words, &skipped, &error))
        << test::Printable(c.text);
    EXPECT_EQ(error, c.error) << test::Printable(c.text);
  }
}

TEST(WordListTest, SkipInvalidCountsTheWordsItLeavesOut) {
  const std::string text = "a\n\xE4\xB8\xAD\nb\r\n\xFF\n" + std::string(256, 'z') + "\nc\x1A\nd";
  Words words = {"earlier"};
  std::size_t skipped = 1;
  std::string error;
  ASSERT_TRUE(
      ReadWordList(text, "list.txt", {WordListEncoding::kUtf8, true}, &words, &skipped, &error))
      << error;
  EXPECT_EQ(words, (Words{"earlier", "a", "b", "d"}));
  EXPECT_EQ(skipped, 5u);
}

}  // namespace
}  // namespace velk
