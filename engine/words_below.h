// Every word below a node, in byte order: the walk of a listing, and of a pattern search once
// the rest of the pattern is stars, which every continuation matches.
#pragma once

#include <cstdint>

#include "engine/cell.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/node_transitions.h"

namespace velk {

// Hands delivery every word below the node at base, reached by the depth bytes of path,
// a word before its extensions; path holds each word in turn. Paths are followed to 255
// bytes at most, so a file whose paths loop ends too. REQUIRES: path holds 255 bytes; labels
// are LabelsOf(dictionary).
inline void DeliverWordsBelow(const Dictionary& dictionary, const DictionaryLabels& labels,
                              Delivery& delivery, std::uint32_t base, char* path, int depth) {
  if (depth == 255 || delivery.Stopped()) return;
  ForEachTransition(dictionary, labels, base, [&](unsigned c, Cell cell) {
    path[depth] = static_cast<char>(c);
    if (CellEndsWord(cell)) delivery.Deliver(std::string_view(path, depth + 1), 0);
    DeliverWordsBelow(dictionary, labels, delivery, CellChild(cell), path, depth + 1);
  });
}

}  // namespace velk
