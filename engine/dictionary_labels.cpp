#include "engine/dictionary_labels.h"

#include <algorithm>

#include "engine/cell.h"
#include "engine/dictionary_image.h"

namespace velk {

DictionaryLabels FindLabels(const Dictionary& dictionary) {
  DictionaryLabels labels;
  const Cell* const cells = ImageOf(dictionary).cells;
  // No cell names a base past kNoNode - 1, and opening refuses a root base past it, so no
  // walk reaches a cell from kNoNode + 255 on: a file that announces more cells (a sparse
  // one, say) costs no more than the largest file the format can reach.
  const std::uint32_t cellCount = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(ImageOf(dictionary).cellCount, kReachableCells));
  labels.links.assign(cellCount, TransitionLink{});
  // The links and the labels seen in locals: the byte stores into the links may alias any
  // memory, so the loop would read a member's pointer again after each.
  TransitionLink* const links = labels.links.data();
  bool seen[256] = {};
  // A cell at index i with label c is the transition on c of the node at base i - c. From the
  // last cell back, each node's bytes come in descending order: each is put in front.
  for (std::uint32_t i = cellCount; i-- > 0;) {
    const unsigned c = CellLabel(cells[i]);
    seen[c] = true;
    if (c == 0 || c > i) continue;
    TransitionLink& node = links[i - c];
    links[i].next = node.first;
    node.first = static_cast<unsigned char>(c);
  }
  for (int c = 1; c < 256; ++c) {
    if (!seen[c]) continue;
    labels.present.Set(c);
    labels.bytes[labels.count++] = static_cast<unsigned char>(c);
  }
  return labels;
}

DictionaryLabels EveryByte() {
  DictionaryLabels labels;
  for (int c = 1; c < 256; ++c) {
    labels.present.Set(c);
    labels.bytes[labels.count++] = static_cast<unsigned char>(c);
  }
  return labels;
}

}  // namespace velk
