// Both searches on dictionaries laid out by hand: a childless cell without kEndOfWord (a
// word for close spellings only), and loops, on which both searches must still end.
#include <gtest/gtest.h>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listing;

using test::MakeCell;

constexpr CaseMode kEither = CaseMode::kEitherCase;

// Root at base 0: 'a' (a word) -> node at base 32: 'n' (a word, no children) and 't'
// (no children, but no kEndOfWord either). So "at" ends a word for close spellings only.
std::vector<std::uint32_t> ChildlessCellImage() {
  std::vector<std::uint32_t> cells(32 + 't' + 1, 0);
  cells['a'] = MakeCell('a', true, 32);
  cells[32 + 'n'] = MakeCell('n', true, kNoNode);
  cells[32 + 't'] = MakeCell('t', false, kNoNode);
  return test::ImageOfCells(0, cells);
}

TEST(HandPackedSearch, ChildlessCellEndsAWordForCloseSpellingsOnly) {
  const auto image = ChildlessCellImage();
  const Dictionary dictionary = test::AttachImage(image);
  const std::vector<std::string> closeWords = {"a", "an", "at"};
  for (const char* query : {"at", "an", "a", "ax", "tat", "AT"}) {
    EXPECT_EQ(test::CloseSpellingsOf(dictionary, query),
              test::CloseSpellingsByBruteForce(closeWords, query, kEither))
        << query;
  }
  EXPECT_EQ(test::CloseSpellingsOf(dictionary, "at"), (Listing{{"at", 0}, {"a", 1}, {"an", 1}}));
  EXPECT_EQ(test::MatchesOf(dictionary, "*"), (Listing{{"a", 0}, {"an", 0}}));
  EXPECT_EQ(test::MatchesOf(dictionary, "a?"), (Listing{{"an", 0}}));
}

// Root at base 0: 'a' (a word) leads back to the root: a, aa, aaa, ... without end.
TEST(HandPackedSearch, BothSearchesEndOnALoop) {
  std::vector<std::uint32_t> cells('a' + 1, 0);
  cells['a'] = MakeCell('a', true, 0);
  const auto image = test::ImageOfCells(0, cells);
  const Dictionary dictionary = test::AttachImage(image);
  // Paths are followed to 255 bytes: those are the words the searches see.
  std::vector<std::string> words;
  for (int n = 1; n <= 255; ++n) words.push_back(std::string(n, 'a'));
  for (const std::string& query : {std::string("aaa"), std::string(7, 'a'), std::string(254, 'a'),
                                   std::string(255, 'a'), std::string("b")}) {
    EXPECT_EQ(test::CloseSpellingsOf(dictionary, query),
              test::CloseSpellingsByBruteForce(words, query, kEither))
        << query;
  }
  EXPECT_EQ(
      test::CloseSpellingsOf(dictionary, std::string(255, 'a')),
      (Listing{
          {std::string(255, 'a'), 0}, {std::string(254, 'a'), 1}, {std::string(253, 'a'), 2}}));
  for (const char* pattern : {"*", "a*", "*a", "+", "*b"}) {
    EXPECT_EQ(test::MatchesOf(dictionary, pattern),
              test::MatchesByBruteForce(words, pattern, kEither))
        << pattern;
  }
  EXPECT_EQ(test::MatchesOf(dictionary, "*").size(), 255u);
}

// Root at base 0: 'x' into a node at base 100 that is its own child on 'x' and leads on 'z' to
// a node at base 300, from which a chain of nodes spells "abcdefgh", the end of a word. The
// walk reaches the node at base 300 deepest first, where the 255-byte limit leaves it no
// word, and then ever higher up, where it has one: what a deep visit found nothing below must
// not hide the words a higher one finds.
TEST(HandPackedSearch, ANodeBareDeepDownIsSearchedAgainHigherUp) {
  std::vector<std::uint32_t> cells(480, 0);
  cells['x'] = MakeCell('x', false, 100);
  cells[100 + 'x'] = MakeCell('x', false, 100);
  cells[100 + 'z'] = MakeCell('z', false, 300);
  const std::string tail = "abcdefgh";
  for (std::uint32_t i = 0; i < tail.size(); ++i) {
    const bool last = i + 1 == tail.size();
    const auto c = static_cast<unsigned char>(tail[i]);
    cells[300 + 10 * i + c] = MakeCell(c, last, last ? kNoNode : 310 + 10 * i);
  }
  const auto image = test::ImageOfCells(0, cells);
  const Dictionary dictionary = test::AttachImage(image);
  std::vector<std::string> words;
  for (int xs = 1; xs + 1 + 8 <= 255; ++xs) words.push_back(std::string(xs, 'x') + "z" + tail);
  for (const char* pattern : {"*", "x*h", "*zabcdefgh", "?*", "*x*"}) {
    EXPECT_EQ(test::MatchesOf(dictionary, pattern),
              test::MatchesByBruteForce(words, pattern, kEither))
        << pattern;
  }
  EXPECT_EQ(test::MatchesOf(dictionary, "*").size(), 246u);
}

// Root at base 3 has the words "0" and "1", and "a" into a node at base 0 that is its own
// child on "a" and "b" and holds no word: "*" finds the two words and nothing in the loop,
// whose 2^254 paths all lead into a node already found bare.
TEST(HandPackedSearch, PatternSearchEndsOnABareTwoWayLoop) {
  std::vector<std::uint32_t> cells(3 + 'a' + 1, 0);
  cells['a'] = MakeCell('a', false, 0);
  cells['b'] = MakeCell('b', false, 0);
  cells[3 + '0'] = MakeCell('0', true, kNoNode);
  cells[3 + '1'] = MakeCell('1', true, kNoNode);
  cells[3 + 'a'] = MakeCell('a', false, 0);
  const auto image = test::ImageOfCells(3, cells);
  const Dictionary dictionary = test::AttachImage(image);
  EXPECT_EQ(test::MatchesOf(dictionary, "*"), (Listing{{"0", 0}, {"1", 0}}));
  EXPECT_EQ(test::MatchesOf(dictionary, "*b*"), Listing{});
}

// The root is its own child on "a" and "b" (no words) and has the word "c": every path the
// walk tries exists, so its work grows with the cube of the query's length.
TEST(HandPackedSearch, CloseSpellingsEndOnATwoWayLoop) {
  std::vector<std::uint32_t> cells('c' + 1, 0);
  cells['a'] = MakeCell('a', false, 0);
  cells['b'] = MakeCell('b', false, 0);
  cells['c'] = MakeCell('c', true, kNoNode);
  const auto image = test::ImageOfCells(0, cells);
  const Dictionary dictionary = test::AttachImage(image);
  const std::string query = std::string(20, 'a') + std::string(20, 'b') + "c";
  const Listing listed = test::CloseSpellingsOf(dictionary, query);
  EXPECT_EQ(listed.front(), (test::Listed{query, 0}));
  for (const auto& entry : listed) {
    EXPECT_EQ(test::CloseDistance(query, entry.word, kEither), entry.distance);
  }
}

}  // namespace
}  // namespace velk
