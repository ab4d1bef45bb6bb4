// The suggestion list: one entry per word at its smallest distance, the count, the order of
// the results box, and emptying.
#include "velk/suggestion_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

#include "engine/suggestion_chain.h"
#include "tests/support/search_listing.h"

namespace velk {
namespace {

using test::Listing;

TEST(SuggestionListTest, ListsEachWordOnceAtItsSmallestDistanceInResultsOrder) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, int>> additions;
    Listing listed;
  } cases[] = {
      {"lowered, never raised", {{"cat", 2}, {"cat", 1}, {"cat", 2}}, {{"cat", 1}}},
      {"first addition smallest", {{"cat", 0}, {"cat", 2}}, {{"cat", 0}}},
      {"case makes two words, upper first", {{"cat", 0}, {"Cat", 0}}, {{"Cat", 0}, {"cat", 0}}},
      {"a word before its extensions", {{"dog", 0}, {"do", 0}}, {{"do", 0}, {"dog", 0}}},
      {"distance before bytes",
       {{"apple", 1}, {"zebra", 0}, {"Zed", 1}, {"\xE9t\xE9", 0}},
       {{"zebra", 0}, {"\xE9t\xE9", 0}, {"Zed", 1}, {"apple", 1}}},
      {"bytes from 0x80 up after ASCII",
       {{"\x80", 0}, {"\x7F", 0}, {"\xFF", 0}},
       {{"\x7F", 0}, {"\x80", 0}, {"\xFF", 0}}},
      {"in byte order at one distance",
       {{"a", 1}, {"b", 1}, {"c", 1}},
       {{"a", 1}, {"b", 1}, {"c", 1}}},
      {"in byte order at distances apart",
       {{"a", 2}, {"b", 1}, {"c", 2}, {"d", 0}},
       {{"d", 0}, {"b", 1}, {"a", 2}, {"c", 2}}},
      {"nothing added", {}, {}},
  };
  SuggestionList list;
  for (const auto& c : cases) {
    for (const auto& [word, distance] : c.additions)
      EXPECT_TRUE(list.AddSuggestion(word, distance));
    EXPECT_EQ(list.number_suggestions(), static_cast<int>(c.listed.size())) << c.name;
    EXPECT_EQ(test::ChainLength(list), list.number_suggestions()) << c.name;
    EXPECT_EQ(test::TakeListing(list), c.listed) << c.name;
  }
}

TEST(SuggestionListTest, CopiesTheWordSoTheCallerMayReuseItsBuffer) {
  SuggestionList list;
  char buffer[8] = "cat";
  list.AddSuggestion(buffer, 1);
  std::strcpy(buffer, "dog");
  list.AddSuggestion(buffer, 0);
  EXPECT_EQ(test::TakeListing(list), (Listing{{"dog", 0}, {"cat", 1}}));
}

// A word is the bytes of its view, not a NUL-terminated string beyond it.
TEST(SuggestionListTest, TakesTheWordsBytesOnly) {
  SuggestionList list;
  const std::string text = "catalogue";
  list.AddSuggestion(std::string_view(text).substr(0, 3), 1);
  list.AddSuggestion(std::string_view(text).substr(0, 5), 0);
  list.AddSuggestion(std::string_view(text).substr(0, 3), 0);
  EXPECT_EQ(test::TakeListing(list), (Listing{{"cat", 0}, {"catal", 0}}));
}

TEST(SuggestionListTest, ClearingEmptiesListAndIndex) {
  SuggestionList list;
  list.ClearSuggestions();  // on an empty list: nothing happens
  EXPECT_EQ(SuggestionChain::Head(list), nullptr);
  EXPECT_EQ(list.number_suggestions(), 0);
  list.AddSuggestion("cat", 2);
  list.AddSuggestion("dog", 1);
  list.ClearSuggestions();
  EXPECT_EQ(SuggestionChain::Head(list), nullptr);
  EXPECT_EQ(list.number_suggestions(), 0);
  EXPECT_TRUE(list.OrderSuggestions().entries.empty());
  // A word of the last search is new again, at whatever distance it now has.
  list.AddSuggestion("cat", 2);
  EXPECT_EQ(test::TakeListing(list), (Listing{{"cat", 2}}));
}

TEST(SuggestionListTest, OrderingListsTheChainAndCountsApart) {
  SuggestionList list;
  list.AddSuggestion("cat", 0);
  list.AddSuggestion("dog", 0);
  EXPECT_EQ(list.OrderSuggestions().entries.size(), 2u);
  // The list keeps its count to itself: cut the chain short instead, leaving out "cat".
  SuggestionChain::Entry* const newest = SuggestionChain::Head(list);
  SuggestionChain::Entry* const cut = newest->next;
  newest->next = nullptr;
  const OrderedSuggestions ordered = list.OrderSuggestions();
  EXPECT_EQ(ordered.number_suggestions, 2);
  ASSERT_EQ(ordered.entries.size(), 1u);  // the chain decides what is listed
  EXPECT_EQ(ordered.entries[0].word, "dog");
  newest->next = cut;
  EXPECT_EQ(list.OrderSuggestions().entries.size(), 2u);
}

// A list with a ceiling takes new words up to it, then refuses them, and the search that
// adds them ends; the words it holds still have their distances lowered. Both while the
// words come in ascending order and once they have not.
TEST(SuggestionListTest, RefusesNewWordsOnceFull) {
  for (const std::string first : {"a", "c"}) {
    SCOPED_TRACE(first);
    SuggestionList list(2);
    EXPECT_TRUE(list.AddSuggestion(first, 2));
    EXPECT_TRUE(list.AddSuggestion("b", 2));
    EXPECT_FALSE(list.full());
    EXPECT_FALSE(list.AddSuggestion("d", 0));
    EXPECT_TRUE(list.full());
    EXPECT_TRUE(list.AddSuggestion("b", 1));
    EXPECT_FALSE(list.AddSuggestion("0", 1));
    EXPECT_EQ(list.number_suggestions(), 2);
    EXPECT_EQ(test::TakeListing(list), (Listing{{"b", 1}, {first, 2}}));
    EXPECT_FALSE(list.full());  // emptied
    EXPECT_TRUE(list.AddSuggestion("d", 0));
    EXPECT_EQ(test::TakeListing(list), (Listing{{"d", 0}}));
  }
}

// Additions to the list and to a map beside it, which says what the list must hold.
class ListBesideAMap {
 public:
  void Add(const std::string& word, int distance) {
    list_.AddSuggestion(word, distance);
    auto [it, fresh] = smallest_.emplace(word, distance);
    if (!fresh) it->second = std::min(it->second, distance);
  }

  // The list holds each word of the map once, at its smallest distance, in results order.
  void ExpectAgreement() {
    Listing expected;
    for (int distance = 0; distance <= 2; ++distance) {
      for (const auto& [word, d] : smallest_) {
        if (d == distance) expected.push_back({word, d});
      }
    }
    EXPECT_EQ(list_.number_suggestions(), static_cast<int>(smallest_.size()));
    EXPECT_EQ(test::ChainLength(list_), list_.number_suggestions());
    EXPECT_EQ(test::TakeListing(list_), expected);
  }

  int ChainLength() const { return test::ChainLength(list_); }

 private:
  SuggestionList list_;
  std::map<std::string, int> smallest_;
};

// A long run of words in ascending order (as the pattern search adds them, many blocks'
// worth, long words among them), then repeats of early and late words and words out of
// order: each word stays one entry, at its smallest distance.
TEST(SuggestionListTest, AscendingRunThenRepeatsAndWordsOutOfOrder) {
  ListBesideAMap list;
  std::vector<std::string> ascending;
  for (int i = 0; i < 5000; ++i) {
    std::string word = 'w' + std::to_string(100000 + i);
    if (i % 50 == 0) word += std::string(240, static_cast<char>('a' + i % 26));
    ascending.push_back(word);
  }
  for (const std::string& word : ascending) list.Add(word, 2);
  EXPECT_EQ(list.ChainLength(), 5000);
  list.Add(ascending.back(), 1);  // equal to the newest: not greater, so no longer ascending
  list.Add(ascending.front(), 1);
  list.Add("a", 2);  // before all of them
  list.Add("z", 2);  // after all of them, once no longer ascending
  list.Add(ascending[2500], 0);
  list.Add("z", 0);
  list.Add("a", 2);
  list.ExpectAgreement();
}

// Many words, many repeats, in random order: the list agrees with a map kept beside it.
TEST(SuggestionListTest, AgreesWithAMapOverManyAdditions) {
  std::mt19937 random(7);
  ListBesideAMap list;
  for (int i = 0; i < 200000; ++i) {
    std::string word(1 + random() % 4, 'a');
    for (char& ch : word) ch = static_cast<char>(1 + random() % 20);
    list.Add(word, static_cast<int>(random() % 3));
  }
  list.ExpectAgreement();
}

}  // namespace
}  // namespace velk
