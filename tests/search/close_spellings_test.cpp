// Close spellings on small dictionaries: the limits, the case rule, the costs at the ends of
// the query.
#include <gtest/gtest.h>

#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listing;

// Puts fixed queries to small word lists and compares the whole listing, words, distances and
// order, with the one written in the table. Each row names its own list, query and case mode, and
// the loop builds a new dictionary for it, so rows do not affect each other. A second test asks a
// Dictionary that was given no words.
constexpr CaseMode kEither = CaseMode::kEitherCase;
constexpr CaseMode kExact = CaseMode::kExactCase;

// listed must be written in the order the search gives: by distance, then by bytes, so Cat (0x43)
// stands before cat (0x63).
struct CloseCase {
  const char* name;
  std::vector<std::string> dictionary;
  std::string query;
  CaseMode mode;
  Listing listed;
};

const std::vector<std::string> kCats = {"cat", "Cat", "cats", "catt", "scat", "at",
                                        "ca",  "act", "cut",  "coat", "dog"};
// What cat and CAT list without case sensitivity.
const Listing kCatsListed = {{"Cat", 0},  {"cat", 0},  {"at", 1},  {"ca", 1},
                             {"catt", 1}, {"coat", 1}, {"cut", 1}, {"scat", 1}};
// For the query letters, letterss costs 1 because the extra s goes in before the last s, which
// still matches. letterse costs 2: an s is inserted and the query's last s is replaced by e.
const std::vector<std::string> kLetters = {"letters",   "Letters",  "letter",   "etters",
                                           "lettrs",    "xletters", "letterss", "letterse",
                                           "lettersss", "lettres",  "elters"};
// With five bytes the limit is 1, so tables, tablet and tabel, each two edits from table, must
// stay out of the listing.
const std::vector<std::string> kTables = {"table", "Table",  "tables", "tablet", "cable",
                                          "able",  "stable", "tale",   "tabel"};

TEST(CloseSpellings, ListsWhatEachQueryReaches) {
  const CloseCase cases[] = {
      // cats is one byte behind the query's end (2); act swaps two bytes (2).
      {"cat, either case", kCats, "cat", kEither, kCatsListed},
      {"cat, exact case",
       kCats,
       "cat",
       kExact,
       {{"cat", 0},
        {"Cat", 1},
        {"at", 1},
        {"ca", 1},
        {"catt", 1},
        {"coat", 1},
        {"cut", 1},
        {"scat", 1}}},
      {"query in capitals", kCats, "CAT", kEither, kCatsListed},
      {"a: ab only by a byte behind the end",
       {"a", "b", "ab", "ba", "abc"},
       "a",
       kEither,
       {{"a", 0}, {"b", 1}, {"ba", 1}}},
      {"letters (7 bytes, limit 2)",
       kLetters,
       "letters",
       kEither,
       {{"Letters", 0},
        {"letters", 0},
        {"etters", 1},
        {"letter", 1},
        {"letterss", 1},
        {"lettrs", 1},
        {"xletters", 1},
        {"elters", 2},
        {"letterse", 2},
        {"lettersss", 2},
        {"lettres", 2}}},
      {"table",
       kTables,
       "table",
       kEither,
       {{"Table", 0}, {"table", 0}, {"able", 1}, {"cable", 1}, {"stable", 1}, {"tale", 1}}},
      {"6 bytes: limit 1",
       {"abcdef", "abcde", "abcd"},
       "abcdef",
       kEither,
       {{"abcdef", 0}, {"abcde", 1}}},
      {"7 bytes: limit 2",
       {"abcdefg", "abcdef", "abcde", "abcd"},
       "abcdefg",
       kEither,
       {{"abcdefg", 0}, {"abcdef", 1}, {"abcde", 2}}},
      // First reached with 2 (three insertions and deletions), then with 1.
      {"distance lowered to 1", {"aaabaaaa"}, "aaaaaaa", kEither, {{"aaabaaaa", 1}}},
      {"empty query", {"a", "b"}, "", kEither, {}},
      {"query longer than every word", {"ab", "abc"}, "abcdefghij", kEither, {}},
      {"code-page letters fold",
       {"caf\xE9", "CAF\xC9", "caf\xC9s", "\x8A\x9A"},
       "caf\xC9",
       kEither,
       {{"CAF\xC9", 0}, {"caf\xE9", 0}}},
      {"digits match only themselves",
       {"x1", "X1", "x!"},
       "X1",
       kEither,
       {{"X1", 0}, {"x1", 0}, {"x!", 1}}},
      {"no case pair: \xD7 and \xF7",
       {"\xD7", "\xF7", "a"},
       "\xD7",
       kEither,
       {{"\xD7", 0}, {"a", 1}, {"\xF7", 1}}},
  };
  for (const CloseCase& c : cases) {
    // The image is made anew for each row, from that row's words alone.
    const auto image = test::ImageOfWords(c.dictionary);
    const Dictionary dictionary = test::AttachImage(image);
    // EXPECT lets the remaining rows run after a failure, and the name tells which row it was.
    EXPECT_EQ(test::CloseSpellingsOf(dictionary, c.query, c.mode), c.listed) << c.name;
  }
}

TEST(CloseSpellings, NothingInAnEmptyDictionary) {
  // A Dictionary made without an image must answer every query with an empty listing, the empty
  // query included.
  const Dictionary empty;
  for (const char* query : {"", "a", "cat", "letters"})
    EXPECT_EQ(test::CloseSpellingsOf(empty, query), Listing{});
}

}  // namespace
}  // namespace velk
