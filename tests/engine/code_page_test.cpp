// The code page's table against the C library's Unicode case rules and known code points.
#include "velk/code_page.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>

namespace velk {
namespace {

const CodePage& kPage = CodePage::Windows1252();

TEST(CodePage, EveryByteConvertsToUnicodeAndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(kPage.FromUnicode(kPage.ToUnicode(c)), c) << b;
  }
}

TEST(CodePage, KnownCodePoints) {
  const struct {
    unsigned char byte;
    char32_t unicode;
  } cases[] = {{0x41, U'A'},      {0x80, U'\u20AC'}, {0x8A, U'\u0160'}, {0x9A, U'\u0161'},
               {0x9F, U'\u0178'}, {0xC9, U'\u00C9'}, {0xFF, U'\u00FF'}, {0x81, U'\u0081'}};
  for (const auto& c : cases) EXPECT_EQ(kPage.ToUnicode(c.byte), c.unicode) << int(c.byte);
}

// The other case of each byte is what Unicode says, where the code page holds it.
TEST(CodePage, LetterCasesFollowUnicodeWithinTheCodePage) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    const auto u = static_cast<wint_t>(kPage.ToUnicode(c));
    const auto upper = kPage.FromUnicode(std::towupper(u));
    const auto lower = kPage.FromUnicode(std::towlower(u));
    const bool upperLetter = std::towlower(u) != u && lower != kSubstituteByte;
    const bool lowerLetter = std::towupper(u) != u && upper != kSubstituteByte;
    EXPECT_EQ(kPage.IsUpper(c), upperLetter) << b;
    EXPECT_EQ(kPage.ToLower(c), upperLetter ? lower : c) << b;
    EXPECT_EQ(kPage.ToUpper(c), lowerLetter ? upper : c) << b;
    EXPECT_EQ(kPage.OtherCase(c), upperLetter ? lower : lowerLetter ? upper : c) << b;
  }
}

TEST(CodePage, CasePairsOfTheWesternPage) {
  const std::pair<int, int> pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xDE, 0xFE},
                                       {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
  for (auto [up, low] : pairs) {
    EXPECT_EQ(kPage.ToLower(up), low);
    EXPECT_EQ(kPage.ToUpper(low), up);
  }
  for (int b : {0xD7, 0xF7, 0xDF, 0xB5, int{'1'}, int{'?'}, 0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
    EXPECT_EQ(kPage.OtherCase(b), b) << b;
  }
}

TEST(CodePage, Utf8Conversions) {
  const struct {
    const char* utf8;
    const char* bytes;
    bool lossless;
  } cases[] = {
      {"table", "table", true},
      {"caf\xC3\xA9", "caf\xE9", true},         // é
      {"\xE2\x82\xAC", "\x80", true},           // €
      {"\xC5\xB8", "\x9F", true},               // Ÿ
      {"a\xC4\x85", "a\x1A", false},            // ą is not in the page
      {"\xF0\x9F\x98\x80", "\x1A", false},      // an emoji
      {"x\xFFy", "x\x1Ay", false},              // malformed byte
      {"\xC3", "\x1A", false},                  // cut sequence
      {"\xC0\xAF", "\x1A\x1A", false},          // overlong form
      {"\xED\xA0\x80", "\x1A\x1A\x1A", false},  // surrogate
      {"\x1A", "\x1A", true},                   // a real SUBSTITUTE is no loss
  };
  for (const auto& c : cases) {
    bool lossless = !c.lossless;
    EXPECT_EQ(kPage.FromUtf8(c.utf8, &lossless), c.bytes) << c.utf8;
    EXPECT_EQ(lossless, c.lossless) << c.utf8;
  }
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  bool lossless = false;
  EXPECT_EQ(kPage.FromUtf8(kPage.ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

}  // namespace
}  // namespace velk
