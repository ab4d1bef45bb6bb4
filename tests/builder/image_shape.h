// What a packed dictionary image holds, read from its cells alone, and the size of the
// minimal word graph counted without the compiler: oracles for the compiler's tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace velk::test {

struct GraphSize {
  std::size_t nodes = 0;  // nodes with transitions
  std::size_t transitions = 0;
};

// The minimal graph of words: a trie, whose nodes are then merged bottom-up by their
// (label, ends word, merged child) transitions.
GraphSize MinimalGraphSize(const std::set<std::string>& words);

struct ImageShape {
  GraphSize reachable;        // distinct bases reachable from the root, their transitions
  std::size_t usedCells = 0;  // cells with a label
  std::size_t cellsWithBit8 = 0;
  std::size_t repeatedNodes = 0;   // reachable bases whose transitions equal another's
  std::size_t childlessBases = 0;  // child bases other than kNoNode with no transition
};

// Walks the image from its root, every base once.
ImageShape ShapeOfImage(const std::vector<std::uint32_t>& image);

}  // namespace velk::test
