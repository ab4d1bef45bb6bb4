// The transitions of one node, for the walks that take every byte the node has.
#pragma once

#include <cstdint>

#include "engine/cell.h"
#include "engine/dictionary_labels.h"

namespace velk {

// Calls take(c, cell) for each transition of the node at base of dictionary, by ascending
// byte c. The cells come from the dictionary itself, each tested again by the transition
// rule, so that a file cut short since the lists were made reads as free cells. REQUIRES:
// labels are LabelsOf(dictionary).
template <typename Take>
void ForEachTransition(const Dictionary& dictionary, const DictionaryLabels& labels,
                       std::uint32_t base, Take take) {
  const Cell* const cells = dictionary.cells();
  for (unsigned c = labels.FirstTransition(base); c != 0; c = labels.NextTransition(base, c)) {
    const Cell cell = cells[base + c];
    if (IsTransitionOn(cell, c)) take(c, cell);
  }
}

}  // namespace velk
