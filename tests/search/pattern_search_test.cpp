// Pattern search on small dictionaries: "?", "*", "+", the case rule, whole-word matching.
#include <gtest/gtest.h>

#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listing;

// Every word at distance 0, as a pattern search lists them.
Listing Words(const std::vector<std::string>& words) {
  Listing listing;
  // Keeps the order given, and listings are compared element by element, so expected words must be
  // written in unsigned byte order: "Bat" before "bar", and "\xD7" after "a".
  for (const std::string& w : words) listing.push_back({w, 0});
  return listing;
}

// An exact-case match is also an either-case match, so exactCase holds a subset of eitherCase; the
// two differ only where a letter of the pattern has its other case in a word.
struct PatternCase {
  std::string pattern;
  Listing eitherCase;  // CaseMode::kEitherCase
  Listing exactCase;   // CaseMode::kExactCase
};

// Builds one dictionary from words, which may come in any order, and runs each pattern on it in
// both case modes. A mismatch doesn't stop the later cases, so the message names the mode and the
// pattern.
void ExpectMatches(const std::vector<std::string>& words, const std::vector<PatternCase>& cases) {
  const auto image = test::ImageOfWords(words);
  const Dictionary dictionary = test::AttachImage(image);
  for (const PatternCase& c : cases) {
    EXPECT_EQ(test::MatchesOf(dictionary, c.pattern, CaseMode::kEitherCase), c.eitherCase)
        << "either case: " << c.pattern;
    EXPECT_EQ(test::MatchesOf(dictionary, c.pattern, CaseMode::kExactCase), c.exactCase)
        << "exact case: " << c.pattern;
  }
}

// "*" may stand for nothing but "+" needs at least one byte: "do*" lists "do" and "dog", "do+"
// only "dog", and "+++" leaves out just the two-byte "do". "B?T" has no exact match because no
// word ends in a capital "T".
TEST(PatternSearch, WildcardsOnASmallDictionaryInBothCaseModes) {
  const auto all = Words({"Bat", "bar", "bark", "bat", "bot", "do", "dog"});
  const auto bWords = Words({"Bat", "bar", "bark", "bat", "bot"});
  ExpectMatches(
      {"bat", "Bat", "bar", "bark", "bot", "do", "dog"},
      {
          {"*", all, all},
          {"b?t", Words({"Bat", "bat", "bot"}), Words({"bat", "bot"})},
          {"B?T", Words({"Bat", "bat", "bot"}), {}},
          {"B*", bWords, Words({"Bat"})},
          {"do*", Words({"do", "dog"}), Words({"do", "dog"})},
          {"b+", bWords, Words({"bar", "bark", "bat", "bot"})},
          {"do+", Words({"dog"}), Words({"dog"})},
          {"**t", Words({"Bat", "bat", "bot"}), Words({"Bat", "bat", "bot"})},
          {"*a*", Words({"Bat", "bar", "bark", "bat"}), Words({"Bat", "bar", "bark", "bat"})},
          {"?", {}, {}},
          {"bar", Words({"bar"}), Words({"bar"})},  // whole words only: not bark
          {"ba", {}, {}},
          {"", {}, {}},
          {"+++", Words({"Bat", "bar", "bark", "bat", "bot", "dog"}),
           Words({"Bat", "bar", "bark", "bat", "bot", "dog"})},
          {"????", Words({"bark"}), Words({"bark"})},
      });
}

// 0xD7 and 0xF7 differ by 0x20, just as the pair 0xC9 and 0xE9 does, so folding case by flipping
// that bit would wrongly list both for "\xD7".
TEST(PatternSearch, EachByteMatchesItselfAndOnlyLettersTheirOtherCase) {
  ExpectMatches(
      {"a", "B", "9", "x1", "X1", "x!", "\xD7", "\xF7", "caf\xE9", "CAF\xC9", "\x8A\x9A", "a*b",
       "a?b", "axb", "a+b"},
      {
          {"?", Words({"9", "B", "a", "\xD7", "\xF7"}), Words({"9", "B", "a", "\xD7", "\xF7"})},
          {"x1", Words({"X1", "x1"}), Words({"x1"})},  // "1" is only "1"
          {"\xD7", Words({"\xD7"}), Words({"\xD7"})},  // × and ÷ are no case pair
          {"caf\xC9", Words({"CAF\xC9", "caf\xE9"}), {}},
          {"\x9A\x8A", Words({"\x8A\x9A"}), {}},
          // "*", "?" and "+" in words are matched by wildcards, never literally.
          {"a*b", Words({"a*b", "a+b", "a?b", "axb"}), Words({"a*b", "a+b", "a?b", "axb"})},
          {"a?b", Words({"a*b", "a+b", "a?b", "axb"}), Words({"a*b", "a+b", "a?b", "axb"})},
      });
}

// 255 "+" expand to 510 bytes; cut to 255 they would match the 200-byte word too.
TEST(PatternSearch, ExpandedPatternLongerThan255Bytes) {
  // Each "+" takes one byte or more: 254 of them match the 255-byte word because one takes two
  // bytes, while 254 "?" need exactly 254 bytes and match nothing.
  const std::string longest(255, 'a'), shorter(200, 'c');
  const Listing longestOnly = Words({longest});
  ExpectMatches(
      {longest, shorter, "b"},
      {
          {std::string(255, '+'), longestOnly, longestOnly},
          {std::string(254, '+'), longestOnly, longestOnly},
          {"a" + std::string(254, '+'), longestOnly, longestOnly},
          {std::string(255, '?'), longestOnly, longestOnly},
          {std::string(254, '?'), {}, {}},
          {std::string(255, '*'), Words({longest, "b", shorter}), Words({longest, "b", shorter})},
      });
}

// A default-constructed Dictionary has no image attached; even "*", which matches every word
// elsewhere, must give an empty listing.
TEST(PatternSearch, NothingInAnEmptyDictionary) {
  const Dictionary empty;
  for (const char* pattern : {"", "*", "?", "a"}) {
    EXPECT_EQ(test::MatchesOf(empty, pattern), Listing{});
  }
}

}  // namespace
}  // namespace velk
