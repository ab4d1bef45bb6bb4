// The compiler's images: they give back exactly their words, are the same for the same words,
// hold the minimal graph with one base per node, and stay close to their floor.
#include "builder/dictionary_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "builder/cell_packing.h"
#include "builder/word_graph.h"
#include "engine/cell.h"
#include "tests/builder/image_shape.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

// Reads the words back from the image alone. Callers compare them with a sorted list, so they have
// to come out in byte order.
std::vector<std::string> WordsOfImage(const std::vector<std::uint32_t>& image) {
  return test::AllWords(test::AttachImage(image));
}

// Random words over bytes first..last, up to maxLength bytes, a few of them exactly that long.
std::vector<std::string> RandomWords(std::mt19937& random, std::size_t count, unsigned first,
                                     unsigned last, std::size_t maxLength) {
  // Drawn as unsigned because the standard distributions do not take char types. first must be at
  // least 1, as a NUL byte would make the word invalid.
  std::uniform_int_distribution<unsigned> byte(first, last);
  std::geometric_distribution<std::size_t> extra(0.25);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    // The geometric draw averages 3, so ordinary words have about 4 bytes before the cap. Words 0,
    // 50, 100 and so on get maxLength, so a set of one word holds a full-length one. Short words
    // over few letters repeat, so the result can hold duplicates.
    const std::size_t length =
        i % 50 == 0 ? maxLength : std::min(maxLength, std::size_t{1} + extra(random));
    std::string word;
    for (std::size_t k = 0; k < length; ++k) word.push_back(static_cast<char>(byte(random)));
    words.push_back(word);
  }
  return words;
}

// Compiles words and checks the image against the set of distinct words and the minimal
// graph counted independently.
void ExpectFaithfulImage(const std::vector<std::string>& words) {
  // The set drops duplicates and sorts by unsigned byte value, the order in which the words are
  // expected back.
  const std::set<std::string> distinct(words.begin(), words.end());
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  // A failed ASSERT leaves only this helper; the calling test goes on with its next set.
  ASSERT_TRUE(BuildDictionaryImage(words, &image, &stats, &error)) << error.message;
  // Three header values come first, then image[1] cells, so an image of one cell has 4 values.
  ASSERT_EQ(image.size(), 3 + image[1]);
  EXPECT_EQ(image[0], kDictionaryMagic);
  EXPECT_EQ(WordsOfImage(image), std::vector<std::string>(distinct.begin(), distinct.end()));

  const test::GraphSize minimal = test::MinimalGraphSize(distinct);
  const test::ImageShape shape = test::ShapeOfImage(image);
  // Every node of the minimal graph has a base of its own, and nothing else is in the cells.
  EXPECT_EQ(shape.reachable.nodes, minimal.nodes);
  EXPECT_EQ(shape.reachable.transitions, minimal.transitions);
  // One cell for each transition: fewer would mean transitions sharing a cell, more would mean
  // cells that no word needs.
  EXPECT_EQ(shape.usedCells, minimal.transitions);
  EXPECT_EQ(shape.repeatedNodes, 0u);
  EXPECT_EQ(shape.childlessBases, 0u);
  EXPECT_EQ(shape.cellsWithBit8, 0u);
  // The statistics count distinct words, so duplicates in the input must not show in them.
  EXPECT_EQ(stats.words, distinct.size());
  EXPECT_EQ(stats.nodes, minimal.nodes);
  EXPECT_EQ(stats.transitions, minimal.transitions);
  EXPECT_EQ(stats.cells, image[1]);
}

TEST(DictionaryBuilderTest, RandomWordSetsComeBackExactly) {
  // The fixed seed repeats the same words on each run. One generator serves all the sets, so
  // changing a set also changes the words of those after it.
  std::mt19937 random(20240611);
  const struct {
    std::size_t count;
    unsigned first, last;
    std::size_t maxLength;
  } sets[] = {
      {1, 1, 255, 1},       {1, 1, 255, 255},      {40, 'a', 'c', 6},
      {3000, 'a', 'd', 12}, {2000, 1, 255, 255},   {5000, 1, 255, 8},
      {500, 250, 255, 255}, {20000, 'a', 'z', 10}, {4000, 1, 3, 20},
  };
  for (const auto& s : sets) {
    SCOPED_TRACE(testing::Message() << s.count << " words over " << s.first << ".." << s.last);
    ExpectFaithfulImage(RandomWords(random, s.count, s.first, s.last, s.maxLength));
  }
}

TEST(DictionaryBuilderTest, WordsThatArePrefixesOfOthers) {
  // Words such as a, ab and abc end on the path to abcd, so a transition has to mark the end of a
  // word and still lead on.
  ExpectFaithfulImage({"a", "ab", "abc", "abcd", "b", "bcd", "abd", "\xFF", "\xFF\xFF", "\x01"});
  // 255 bytes is the longest word allowed. The second word stops one byte short of it; the third
  // is 254 bytes of FF and an x, so it parts from the longest at the last byte.
  std::string longest(255, '\xFF');
  ExpectFaithfulImage({longest, longest.substr(0, 254), longest.substr(1) + "x", "\x01"});
}

TEST(DictionaryBuilderTest, EmptyWordSetGivesOneFreeCellAndNoRoot) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  ASSERT_TRUE(BuildDictionaryImage({}, &image, &stats, &error)) << error.message;
  // The magic, a count of one cell, kNoNode in place of a root, and the single cell, which is 0.
  EXPECT_EQ(image, (std::vector<std::uint32_t>{kDictionaryMagic, 1, kNoNode, 0}));
  EXPECT_TRUE(WordsOfImage(image).empty());
}

TEST(DictionaryBuilderTest, SameWordsGiveSameBytesInAnyOrderAndWithDuplicates) {
  std::mt19937 random(7);
  std::vector<std::string> words = RandomWords(random, 3000, 'a', 'h', 12);
  const std::vector<std::uint32_t> first = test::ImageOfWords(words);
  std::vector<std::string> shuffled = words;
  // 500 words are now in twice, and shuffling all 3500 moves the copies apart.
  shuffled.insert(shuffled.end(), words.begin(), words.begin() + 500);
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  EXPECT_EQ(test::ImageOfWords(shuffled), first);
  std::sort(words.begin(), words.end());
  EXPECT_EQ(test::ImageOfWords(words), first);
}

TEST(DictionaryBuilderTest, RefusesWordsNoDictionaryHolds) {
  // One empty word is enough to refuse the good word beside it. The explicit length 3 keeps the
  // NUL inside the string; without it the string would end after the a. 256 bytes is one over the
  // limit.
  const std::vector<std::string> bad[] = {
      {"ok", ""}, {std::string("a\0b", 3)}, {std::string(256, 'a')}};
  for (const auto& words : bad) {
    std::vector<std::uint32_t> image;
    BuildStats stats;
    Error error;
    EXPECT_FALSE(BuildDictionaryImage(words, &image, &stats, &error));
    EXPECT_EQ(error.code, ErrorCode::kInvalidWord);
    EXPECT_EQ(error.message, "a word must hold 1 to 255 bytes and no NUL");
  }
}

TEST(DictionaryBuilderTest, GraphNeedingTooHighABaseIsRefused) {
  EXPECT_EQ(kMaxBase, 0x3FFFFEu);
  std::mt19937 random(3);
  const std::vector<std::string> words = RandomWords(random, 200, 1, 255, 5);
  // BuildWordGraph is called directly here, so the test sorts the words and removes duplicates
  // itself. The views point into words, which has to outlive them.
  std::vector<std::string_view> sorted(words.begin(), words.end());
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  const WordGraph graph = BuildWordGraph(sorted);
  PackedCells packed;
  std::string error;
  // The last argument lowers the limit on bases to 300, so that a small graph exceeds it. The same
  // graph fits under the default limit below, which shows that only the limit stood in the way.
  EXPECT_FALSE(PackCells(graph, &packed, &error, 300));
  EXPECT_EQ(error, "the word graph does not fit the dictionary format: it needs a base above 300");
  EXPECT_TRUE(PackCells(graph, &packed, &error));
}

TEST(DictionaryBuilderTest, AmericanEnglishListIsMinimalAndCloseToItsFloor) {
  const std::vector<std::string> words = test::SystemWordList("american-english");
  // A missing list comes back empty. The exact counts below hold for one edition of the list;
  // another would need new numbers.
  if (words.empty()) GTEST_SKIP() << "wamerican is not installed";
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  ASSERT_TRUE(BuildDictionaryImage(words, &image, &stats, &error)) << error.message;
  EXPECT_EQ(stats.words, 104334u);
  EXPECT_EQ(stats.transitions, 73530u);

  std::vector<std::string> expected = words;
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(WordsOfImage(image), expected);

  const test::ImageShape shape = test::ShapeOfImage(image);
  EXPECT_EQ(shape.reachable.transitions, 73530u);
  EXPECT_EQ(shape.reachable.nodes, stats.nodes);
  EXPECT_EQ(shape.repeatedNodes, 0u);
  EXPECT_EQ(shape.usedCells, 73530u);
  // The floor is the 12-byte header and one 4-byte cell per transition: 12 + 294120 = 294132
  // bytes. With 5% on top, the image may have 77209 values, which leaves room for at most 3676
  // free cells.
  const double floorBytes = 12.0 + 4.0 * 73530;
  EXPECT_LE(image.size() * 4.0, 1.05 * floorBytes);
}

}  // namespace
}  // namespace velk
