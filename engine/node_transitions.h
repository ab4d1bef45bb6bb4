// The transitions of one node, for the walks that take every byte the node has.
#pragma once

#include <cstdint>

#include "engine/cell.h"
#include "engine/dictionary_image.h"
#include "engine/dictionary_labels.h"

namespace velk {

// Calls take(c, cell) for each transition of the node at base of a dictionary's image, by
// ascending byte c. The cells come from the image itself, each tested again by the transition
// rule, so that a file cut short since the lists were made reads as free cells. REQUIRES:
// image and labels are ImageOf and LabelsOf of one dictionary, or labels are EveryByte().
template <typename Take>
void ForEachTransition(const DictionaryImage& image, const DictionaryLabels& labels,
                       std::uint32_t base, Take take) {
  if (labels.links.empty()) {
    // No lists (EveryByte): each byte of the labels is probed.
    for (int k = 0; k < labels.count; ++k) {
      const unsigned c = labels.bytes[k];
      const Cell cell = Transition(image.cells, image.cellCount, base, c);
      if (cell != 0) take(c, cell);
    }
    return;
  }
  const Cell* const cells = image.cells;
  for (unsigned c = labels.FirstTransition(base); c != 0; c = labels.NextTransition(base, c)) {
    const Cell cell = cells[base + c];
    if (IsTransitionOn(cell, c)) take(c, cell);
  }
}

}  // namespace velk
