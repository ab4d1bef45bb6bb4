// Packing a word graph into dictionary cells: each node's transitions interleaved with the
// others' in one array, found from the node's base by the transition rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/word_graph.h"
#include "engine/cell.h"

namespace velk {

// The highest base a cell's 22-bit child field can hold (kNoNode is all ones).
inline constexpr std::uint32_t kMaxBase = kNoNode - 1;

struct PackedCells {
  std::vector<Cell> cells;  // at least one; free cells are 0
  std::uint32_t rootBase = kNoNode;
};

// Gives every node with transitions a base of its own, distinct from every other node's,
// where each of its labels c lands on a free cell base + c (first fit, bigger nodes first);
// childless nodes get kNoNode. Deterministic. Returns false, with the reason in *error, when
// a node would need a base above maxBase.
bool PackCells(const WordGraph& graph, PackedCells* packed, std::string* error,
               std::uint32_t maxBase = kMaxBase);

}  // namespace velk
