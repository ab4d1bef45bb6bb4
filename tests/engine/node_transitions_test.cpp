// The labels of a dictionary and the transitions of a node found through them: the same as
// probing every byte, on any cell array, and each dictionary's own.
#include "engine/node_transitions.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/cell.h"
#include "engine/dictionary_labels.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

// The bytes on which the node at base has a transition, by probing all 255 of them.
std::vector<unsigned char> ProbedOneByOne(const Dictionary& dictionary, std::uint32_t base) {
  std::vector<unsigned char> bytes;
  for (unsigned c = 1; c < 256; ++c) {
    if (Transition(ImageOf(dictionary).cells, ImageOf(dictionary).cellCount, base, c) != 0)
      bytes.push_back(c);
  }
  return bytes;
}

std::vector<unsigned char> FoundThroughLabels(const Dictionary& dictionary, std::uint32_t base) {
  std::vector<unsigned char> bytes;
  ForEachTransition(ImageOf(dictionary), LabelsOf(dictionary), base,
                    [&](unsigned c, Cell) { bytes.push_back(static_cast<unsigned char>(c)); });
  return bytes;
}

// Cells with random labels: mostly a few frequent ones, some rare ones, some free cells with
// stray bits, as a hand-made or damaged file may hold.
std::vector<std::uint32_t> RandomCells(std::mt19937& random, std::size_t count) {
  std::vector<std::uint32_t> cells(count);
  for (std::uint32_t& cell : cells) {
    const unsigned roll = random() % 1000;
    unsigned label = 'a' + random() % 5;
    if (roll < 8) label = 1 + random() % 255;
    if (roll >= 990) label = 0;
    cell = label | (random() & 0xFFFFFF00u);
  }
  return cells;
}

TEST(NodeTransitions, AgreeWithProbingEveryByteAtEveryBase) {
  std::mt19937 random(5);
  for (const std::size_t count : {1u, 2u, 40u, 300u, 5000u}) {
    const auto image = test::ImageOfCells(0, RandomCells(random, count));
    const Dictionary dictionary = test::AttachImage(image);
    // Bases past the array and kNoNode have no transitions.
    std::vector<std::uint32_t> bases = {kNoNode, kNoNode - 1, 0xFFFFFFFFu};
    for (std::uint32_t base = 0; base < count + 300; ++base) bases.push_back(base);
    for (const std::uint32_t base : bases) {
      ASSERT_EQ(FoundThroughLabels(dictionary, base), ProbedOneByOne(dictionary, base))
          << count << " cells, base " << base;
    }
  }
}

// 300 cells, free but for the given labels at the given indices.
std::vector<std::uint32_t> CellsWith(const std::vector<std::pair<std::uint32_t, unsigned>>& at) {
  std::vector<std::uint32_t> cells(300, 0);
  for (const auto& [index, label] : at) cells[index] = label;
  return cells;
}

TEST(NodeTransitions, EachDictionaryHasLabelsOfItsOwn) {
  // The node at base 1 has transitions on a and b; a free cell holds a stray z, which is the
  // transition on z of the node at base 2 by the transition rule.
  const auto firstImage =
      test::ImageOfCells(1, CellsWith({{1 + 'a', 'a'}, {1 + 'b', 'b'}, {2 + 'z', 'z'}}));
  const Dictionary first = test::AttachImage(firstImage);
  const DictionaryLabels& labels = LabelsOf(first);
  EXPECT_EQ(std::vector<unsigned char>(labels.bytes, labels.bytes + labels.count),
            (std::vector<unsigned char>{'a', 'b', 'z'}));
  EXPECT_TRUE(labels.present.Has('z'));
  EXPECT_FALSE(labels.present.Has('c'));
  EXPECT_EQ(FoundThroughLabels(first, 1), (std::vector<unsigned char>{'a', 'b'}));
  EXPECT_EQ(FoundThroughLabels(first, 2), (std::vector<unsigned char>{'z'}));

  // Another dictionary, open beside the first, with labels the first one lacks.
  const auto secondImage = test::ImageOfCells(1, CellsWith({{1 + 'c', 'c'}, {1 + 0xE9, 0xE9}}));
  const Dictionary second = test::AttachImage(secondImage);
  EXPECT_EQ(FoundThroughLabels(second, 1), (std::vector<unsigned char>{'c', 0xE9}));
  EXPECT_FALSE(LabelsOf(second).present.Has('a'));
  EXPECT_EQ(FoundThroughLabels(first, 1), (std::vector<unsigned char>{'a', 'b'}));
  EXPECT_EQ(&LabelsOf(first), &labels);  // found once, kept

  EXPECT_TRUE(FoundThroughLabels(Dictionary(), 1).empty());
}

}  // namespace
}  // namespace velk
