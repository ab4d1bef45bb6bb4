// Every word below a node, in byte order: the walk of a listing, and of a pattern search once
// the rest of the pattern is stars, which every continuation matches.
#pragma once

#include <cstdint>

#include "engine/cell.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"

namespace velk {

// Hands delivery every word below the node at base, reached by the depth bytes of path,
// a word before its extensions; path holds each word in turn. Paths are followed to 255
// bytes at most, so a file whose paths loop ends too. REQUIRES: path holds 255 bytes; labels
// are LabelsOf(dictionary); depth <= 255.
//
// A loop over a stack of its own rather than a recursion: a listing is little but steps, and
// a call a step cost a third of its time.
inline void DeliverWordsBelow(const Dictionary& dictionary, const DictionaryLabels& labels,
                              Delivery& delivery, std::uint32_t base, char* path, int depth) {
  constexpr int kMaxDepth = 255;
  struct Step {
    std::uint32_t base;  // the node
    unsigned c;          // the byte of its transition being taken; 0 when none is left
  };
  Step steps[kMaxDepth + 1];
  const Cell* const cells = dictionary.cells();
  if (depth == kMaxDepth || delivery.Stopped()) return;
  const int top = depth;
  steps[depth] = {base, labels.FirstTransition(base)};
  while (true) {
    Step& step = steps[depth];
    if (step.c == 0) {
      if (depth == top) return;
      --depth;
      steps[depth].c = labels.NextTransition(steps[depth].base, steps[depth].c);
      continue;
    }
    const unsigned c = step.c;
    const Cell cell = cells[step.base + c];
    // Tested again: a file cut short since the lists were made reads as free cells.
    if (!IsTransitionOn(cell, c)) {
      step.c = labels.NextTransition(step.base, c);
      continue;
    }
    path[depth] = static_cast<char>(c);
    if (CellEndsWord(cell)) delivery.Deliver(std::string_view(path, depth + 1), 0);
    const std::uint32_t child = CellChild(cell);
    const unsigned first = labels.FirstTransition(child);
    if (first != 0 && depth + 1 < kMaxDepth && !delivery.Stopped()) {
      steps[++depth] = {child, first};
    } else {
      step.c = labels.NextTransition(step.base, c);
    }
  }
}

}  // namespace velk
