// Dictionaries laid out cell by cell, for what our compiler never writes: childless cells
// without kEndOfWord, and loops.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/cell.h"
#include "tests/support/test_support.h"

namespace velk::test {

inline Cell MakeCell(unsigned label, bool endsWord, std::uint32_t child) {
  return label | (endsWord ? kEndOfWord : 0) | (child << kChildShift);
}

// The root, at base 0, is its own child on each byte from firstByte to lastByte, and every
// path is a word: a walk over it ends only by its own bounds or a stop.
inline std::vector<std::uint32_t> EndlessImage(unsigned firstByte, unsigned lastByte) {
  std::vector<std::uint32_t> cells(lastByte + 1, 0);
  for (unsigned c = firstByte; c <= lastByte; ++c) cells[c] = MakeCell(c, true, 0);
  return ImageOfCells(0, cells);
}

}  // namespace velk::test
