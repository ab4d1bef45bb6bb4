// The word boundaries of plain text found without ICU are ICU's own: every character that the
// quick rules classify, in the places where the rules look at it; every short string of the
// classes' representatives; random text; and the translations of many languages that Debian's
// packages install.
#include "textcheck/word_boundaries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/translations.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

// Compares two ways of cutting a text into word pieces, byte string by byte string. Each test
// builds its texts and passes them to the fixture's SplitAlike, which runs both splitters on the
// same bytes and compares the two piece lists. The result goes back as an assertion result, so the
// calling test decides whether a mismatch ends it or is only recorded. The texts go from
// exhaustive to sampled: single characters in fixed surroundings, short combinations, seeded
// random mixtures, then real sentences.
std::string Shown(std::string_view text, const std::vector<WordPiece>& pieces) {
  std::string shown;
  for (const WordPiece& piece : pieces) {
    // A piece covers the half-open range from begin to end, so the difference is its length.
    // substr throws if begin lies past the end of text.
    shown.append("[").append(text.substr(piece.begin, piece.end - piece.begin)).append("]");
    shown.append(std::to_string(piece.rule)).append(" ");
  }
  return shown;
}

class WordBoundariesTest : public ::testing::Test {
 protected:
  // Whether both ways split text alike; a failure shows both.
  ::testing::AssertionResult SplitAlike(std::string_view text) {
    boundaries_.Split(text, &quick_);
    boundaries_.SplitByIcu(text, &icu_);
    if (quick_ == icu_) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "text \"" << text << "\"\n  quick: " << Shown(text, quick_)
           << "\n  ICU:   " << Shown(text, icu_);
  }

  // Declared before boundaries_, which is constructed from it: members are initialised in this
  // order and destroyed in reverse.
  UnicodeLibrary unicode_;
  WordBoundaries boundaries_{unicode_};
  std::vector<WordPiece> quick_, icu_;
};

std::string Utf8(char32_t c) {
  std::string out;
  AppendUtf8(c, out);
  return out;
}

// Representatives of every class the quick rules know and of some they leave to ICU
// (a combining acute, a zero-width joiner, Hebrew, Thai, Han, an emoji, a regional
// indicator), and bytes that are no UTF-8.
const std::vector<std::string> kRepresentatives = {
    "a",      "\u00E9", "\u03A9", "1",          "_",          ".",      "'",
    ":",      ",",      ";",      " ",          "\t",         "\r",     "\n",
    "-",      "\"",     "\u2019", "\u00B7",     "\u2028",     "\u0301", "\u200D",
    "\u05D0", "\u0E01", "\u4E2D", "\U0001F600", "\U0001F1F5", "\xC3",   "\xFF"};

TEST_F(WordBoundariesTest, EveryPlainCharacterWhereTheRulesLookAtIt) {
  std::vector<char32_t> characters;
  // Starts at 1, so U+0000 is not tried here, and stops at U+07FF, the last character that UTF-8
  // writes in two bytes.
  for (char32_t c = 1; c < 0x800; ++c) characters.push_back(c);
  for (char32_t c = 0x2000; c < 0x2070; ++c) characters.push_back(c);
  // The surroundings matter because punctuation may join or part its neighbours: a full stop
  // between "a" and "b" gives "a.b", one word by Unicode's rules.
  const std::vector<std::pair<std::string, std::string>> contexts = {{"", ""},
                                                                     {"a", "b"},
                                                                     {"1", "2"},
                                                                     {"_", "_"},
                                                                     {"ab", "cd"},
                                                                     {"a", ""},
                                                                     {"", "a"},
                                                                     {" ", " "},
                                                                     {"a.", "b"},
                                                                     {"1,", "2"},
                                                                     {"a", "'b"},
                                                                     {"\r", "\n"},
                                                                     {"x ", " y"},
                                                                     {"\u00E9", "\u00E9"},
                                                                     {"a\u0301", ""},
                                                                     {"\u05D0", "\u05D0"},
                                                                     {"\u0301 ", " a\u0301"},
                                                                     {"a ", " \u0E01"}};
  for (char32_t c : characters) {
    const std::string character = Utf8(c);
    for (const auto& [before, after] : contexts) {
      EXPECT_TRUE(SplitAlike(before + character + after))
          << "U+" << std::hex << static_cast<std::uint32_t>(c);
      // Doubled, the character is also its own neighbour: "a..b" breaks where "a.b" does not.
      EXPECT_TRUE(SplitAlike(before + character + character + after))
          << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
  }
}

TEST_F(WordBoundariesTest, EveryShortStringOfTheRepresentatives) {
  const std::size_t count = kRepresentatives.size();
  // 28 representatives make 28 + 784 + 21,952 + 614,656 = 637,420 strings. The empty string is not
  // among them.
  for (std::size_t length = 1; length <= 4; ++length) {
    std::vector<std::size_t> at(length, 0);
    for (;;) {
      std::string text;
      for (std::size_t i : at) text += kRepresentatives[i];
      // Stops at the first mismatch, as one fault could otherwise print thousands of failures.
      ASSERT_TRUE(SplitAlike(text));
      // Counts up like an odometer with the first position fastest: for length 2, {27, 0} wraps to
      // {0, 1}. After {27, 27} every position has wrapped, digit equals length and the loop ends.
      std::size_t digit = 0;
      while (digit < length && ++at[digit] == count) at[digit++] = 0;
      if (digit == length) break;
    }
  }
}

TEST_F(WordBoundariesTest, RandomText) {
  // The fixed seed and plain remainders, rather than a library distribution, give the same texts
  // on every run.
  std::mt19937 random(20270103);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // Counts picks, not bytes, from 0 to 59; 0 tries the empty text.
    const std::size_t length = random() % 60;
    for (std::size_t i = 0; i < length; ++i) {
      const unsigned pick = random() % 8;
      if (pick == 0) {
        // May be a zero byte, or one that completes a preceding "\xC3" into a character.
        text += static_cast<char>(random() % 256);  // any byte
      } else if (pick == 1) {
        text += Utf8(0x80 + random() % 0x2000);  // any character of the first blocks
      } else {
        text += kRepresentatives[random() % kRepresentatives.size()];
      }
    }
    ASSERT_TRUE(SplitAlike(text));
  }
}

TEST_F(WordBoundariesTest, TranslationsOfManyLanguages) {
  const std::vector<std::string> locales = {"pl", "de", "fr", "es", "cs", "tr", "vi", "ru",   "uk",
                                            "el", "he", "ar", "hi", "th", "ja", "ko", "zh_CN"};
  std::size_t languages = 0;
  for (const std::string& locale : locales) {
    const std::vector<std::string> lines = test::Translations(locale, 300'000);
    for (const std::string& line : lines) ASSERT_TRUE(SplitAlike(line)) << locale;
    // Only languages that yielded lines count, so with none installed the test is skipped instead
    // of passing without a comparison.
    if (!lines.empty()) ++languages;
  }
  if (languages == 0) GTEST_SKIP() << "no translations in /usr/share/locale";
}

}  // namespace
}  // namespace velk::cli
