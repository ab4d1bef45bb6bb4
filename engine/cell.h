// The 32-bit cell of a dictionary and the transition rule. Every walk goes through here;
// no other file repeats a mask or a shift. The bits are named in file_format.h.
#pragma once

#include <cstdint>

#include "engine/file_format.h"

namespace velk {

// The cells a walk can reach: those of nodes at bases up to kNoNode - 1, the largest a cell
// can name and the largest root base a file may have.
inline constexpr std::uint64_t kReachableCells = std::uint64_t{kNoNode} + 255;

inline constexpr unsigned CellLabel(Cell cell) { return cell & kLabelMask; }
inline constexpr bool CellEndsWord(Cell cell) { return (cell & kEndOfWord) != 0; }
inline constexpr std::uint32_t CellChild(Cell cell) { return cell >> kChildShift; }

// How many cells from base on lie in the array: the node at base can have a transition on
// byte c only when c is below this. 0 for kNoNode and for a (wild) base past the array.
inline std::uint32_t NodeRoom(std::uint32_t cellCount, std::uint32_t base) {
  return base == kNoNode || base >= cellCount ? 0 : cellCount - base;
}

// Whether cell, the one at base + c of a node, is that node's transition on byte c.
// REQUIRES: c is 1-255 (free cells have the label 0).
inline constexpr bool IsTransitionOn(Cell cell, unsigned c) { return CellLabel(cell) == c; }

// The transition of the node with this base on byte c (1-255): the cell when there is one,
// else 0 (a transition's cell is never 0, since its label is c). The bounds are those of
// c < NodeRoom(cellCount, base), the sum taken in 64 bits so that a wild root base cannot
// wrap around into the array.
inline Cell Transition(const Cell* cells, std::uint32_t cellCount, std::uint32_t base, unsigned c) {
  if (base == kNoNode) return 0;
  const std::uint64_t index = std::uint64_t{base} + c;
  if (index >= cellCount) return 0;
  const Cell cell = cells[index];
  return (c != 0 && IsTransitionOn(cell, c)) ? cell : 0;
}

}  // namespace velk
