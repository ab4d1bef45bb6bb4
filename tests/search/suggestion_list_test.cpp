// The suggestion list: one entry per word at its smallest distance, the count, the order of
// the results box, and emptying.
#include "engine/suggestion_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>

#include "tests/search/search_listing.h"

namespace velk {
namespace {

using test::Listing;

class SuggestionListTest : public ::testing::Test {
 protected:
  void TearDown() override { ClearSuggestions(); }
};

TEST_F(SuggestionListTest, ListsEachWordOnceAtItsSmallestDistanceInResultsOrder) {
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
  for (const auto& c : cases) {
    for (const auto& [word, distance] : c.additions) AddSuggestion(word.c_str(), distance);
    EXPECT_EQ(suggestionList.number_suggestions, static_cast<int>(c.listed.size())) << c.name;
    EXPECT_EQ(test::ChainLength(), suggestionList.number_suggestions) << c.name;
    EXPECT_EQ(test::TakeListing(), c.listed) << c.name;
  }
}

TEST_F(SuggestionListTest, CopiesTheWordSoTheCallerMayReuseItsBuffer) {
  char buffer[8] = "cat";
  AddSuggestion(buffer, 1);
  std::strcpy(buffer, "dog");
  AddSuggestion(buffer, 0);
  EXPECT_EQ(test::TakeListing(), (Listing{{"dog", 0}, {"cat", 1}}));
}

TEST_F(SuggestionListTest, ClearingEmptiesListAndIndex) {
  ClearSuggestions();  // on an empty list: nothing happens
  EXPECT_EQ(suggestionList.head, nullptr);
  EXPECT_EQ(suggestionList.number_suggestions, 0);
  AddSuggestion("cat", 2);
  AddSuggestion("dog", 1);
  ClearSuggestions();
  EXPECT_EQ(suggestionList.head, nullptr);
  EXPECT_EQ(suggestionList.number_suggestions, 0);
  EXPECT_TRUE(OrderSuggestions().entries.empty());
  // A word of the last search is new again, at whatever distance it now has.
  AddSuggestion("cat", 2);
  EXPECT_EQ(test::TakeListing(), (Listing{{"cat", 2}}));
}

TEST_F(SuggestionListTest, ConsistencyCheckComparesCountWithChain) {
  AddSuggestion("cat", 0);
  AddSuggestion("dog", 0);
  EXPECT_TRUE(OrderSuggestions().Consistent());
  ++suggestionList.number_suggestions;
  const OrderedSuggestions ordered = OrderSuggestions();
  EXPECT_FALSE(ordered.Consistent());
  EXPECT_EQ(ordered.number_suggestions, 3);
  EXPECT_EQ(ordered.entries.size(), 2u);  // the chain decides what is listed
  --suggestionList.number_suggestions;
}

// Additions to the list and to a map beside it, which says what the list must hold.
class ListBesideAMap {
 public:
  void Add(const std::string& word, int distance) {
    AddSuggestion(word.c_str(), distance);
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
    EXPECT_EQ(suggestionList.number_suggestions, static_cast<int>(smallest_.size()));
    EXPECT_EQ(test::ChainLength(), suggestionList.number_suggestions);
    EXPECT_EQ(test::TakeListing(), expected);
  }

 private:
  std::map<std::string, int> smallest_;
};

// A long run of words in ascending order (as the pattern search adds them, many blocks'
// worth, long words among them), then repeats of early and late words and words out of
// order: each word stays one entry, at its smallest distance.
TEST_F(SuggestionListTest, AscendingRunThenRepeatsAndWordsOutOfOrder) {
  ListBesideAMap list;
  std::vector<std::string> ascending;
  for (int i = 0; i < 5000; ++i) {
    std::string word = "w" + std::to_string(100000 + i);
    if (i % 50 == 0) word += std::string(240, static_cast<char>('a' + i % 26));
    ascending.push_back(word);
  }
  for (const std::string& word : ascending) list.Add(word, 2);
  EXPECT_EQ(test::ChainLength(), 5000);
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
TEST_F(SuggestionListTest, AgreesWithAMapOverManyAdditions) {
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
