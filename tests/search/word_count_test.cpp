// Counting a dictionary's words in one pass over its graph, against the word lists the
// dictionaries were compiled from, and the ceiling that the count puts on a list.
#include "velk/word_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/hand_packed_cells.h"

namespace velk {
namespace {

// The distinct words' number, bytes and longest, by brute force.
WordCount Expected(const std::vector<std::string>& words) {
  const std::set<std::string> distinct(words.begin(), words.end());
  WordCount count;
  for (const std::string& word : distinct) {
    ++count.words;
    count.bytes += word.size();
    count.longest = std::max(count.longest, static_cast<std::uint32_t>(word.size()));
  }
  return count;
}

void ExpectCount(const WordCount& actual, const WordCount& expected, const std::string& name) {
  EXPECT_FALSE(actual.loops) << name;
  EXPECT_EQ(actual.words, expected.words) << name;
  EXPECT_EQ(actual.bytes, expected.bytes) << name;
  EXPECT_EQ(actual.longest, expected.longest) << name;
}

TEST(WordCountTest, CountsEveryWordOnceWhateverTheSharing) {
  const std::vector<std::vector<std::string>> lists = {
      {"a"},
      {"table", "tables", "stable", "tablet", "able", "cable"},  // shared prefixes, suffixes
      {"ab", "abc", "abcd", "abcde"},                            // words inside words
      {std::string(255, 'x'), "x"},
      {"\xff", "\x01", "\x80\x81"},
  };
  for (const auto& words : lists) {
    const std::vector<std::uint32_t> image = test::ImageOfWords(words);
    ExpectCount(CountWords(test::AttachImage(image)), Expected(words), words.front());
  }
  EXPECT_EQ(CountWords(Dictionary()).words, 0u);
}

TEST(WordCountTest, CountsABundledWordList) {
  const test::CompiledWordList& english = test::CompiledSystemWordList("american-english");
  if (english.words.empty()) GTEST_SKIP() << "wamerican is not installed";
  const WordCount count = CountWords(test::AttachImage(english.image));
  ExpectCount(count, Expected(english.words), "american-english");
  const ListCeiling ceiling = CeilingOf(count);
  EXPECT_EQ(ceiling.reason, ListCeiling::Reason::kWordCount);
  EXPECT_EQ(ceiling.maxEntries, count.words);
  EXPECT_EQ(ceiling.maxBytes, count.bytes);
}

TEST(WordCountTest, PathsThatLoopBackHaveAFixedCeiling) {
  const std::vector<std::uint32_t> image = test::EndlessImage('a', 'z');
  const WordCount count = CountWords(test::AttachImage(image));
  EXPECT_TRUE(count.loops);
  const ListCeiling ceiling = CeilingOf(count);
  EXPECT_EQ(ceiling.reason, ListCeiling::Reason::kLoops);
  EXPECT_EQ(ceiling.maxEntries, ListCeiling::kFixedEntries);
  EXPECT_EQ(ceiling.maxBytes, ListCeiling::kFixedBytes);
  EXPECT_STREQ(CeilingReason(ceiling.reason), "its paths loop back, as only a damaged file's do");
}

// A chain of nodes, each leading to the next on both 'a' and 'b': 2^n words of n letters in
// n nodes. Seventy of them are more words than 64 bits count; the count saturates, and a
// list of them keeps the fixed ceiling.
TEST(WordCountTest, MoreWordsThanAListHoldsHaveAFixedCeiling) {
  constexpr int kNodes = 70;
  constexpr std::uint32_t kSpacing = 300;
  std::vector<std::uint32_t> cells(kSpacing * kNodes, 0);
  for (int node = 0; node < kNodes; ++node) {
    const bool last = node + 1 == kNodes;
    const std::uint32_t child = last ? kNoNode : kSpacing * (node + 1);
    for (const unsigned c : {unsigned{'a'}, unsigned{'b'}}) {
      cells[kSpacing * node + c] = test::MakeCell(c, last, child);
    }
  }
  const std::vector<std::uint32_t> image = test::ImageOfCells(0, cells);
  const WordCount count = CountWords(test::AttachImage(image));
  EXPECT_FALSE(count.loops);
  EXPECT_EQ(count.words, UINT64_MAX);
  EXPECT_EQ(count.longest, static_cast<std::uint32_t>(kNodes));
  const ListCeiling ceiling = CeilingOf(count);
  EXPECT_EQ(ceiling.reason, ListCeiling::Reason::kTooMany);
  EXPECT_EQ(ceiling.maxEntries, ListCeiling::kFixedEntries);

  // Twenty of them: 2^20 words, counted exactly.
  std::vector<std::uint32_t> small(cells.begin(), cells.begin() + kSpacing * 20);
  for (const unsigned c : {unsigned{'a'}, unsigned{'b'}}) {
    small[kSpacing * 19 + c] = test::MakeCell(c, true, kNoNode);
  }
  const WordCount twenty = CountWords(test::AttachImage(test::ImageOfCells(0, small)));
  EXPECT_EQ(twenty.words, 1u << 20);
  EXPECT_EQ(twenty.bytes, std::uint64_t{20} << 20);
}

}  // namespace
}  // namespace velk
