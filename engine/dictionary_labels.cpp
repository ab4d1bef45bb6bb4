#include "engine/dictionary_labels.h"

#include <algorithm>

#include "engine/cell.h"

namespace velk {
namespace {

// The labels that cover at least 99% of the labelled cells, the most frequent first.
BitSet<256> CommonLabels(const std::uint64_t (&cellsWith)[256]) {
  std::uint64_t labelled = 0;
  for (int c = 1; c < 256; ++c) labelled += cellsWith[c];
  int byFrequency[255];
  for (int c = 1; c < 256; ++c) byFrequency[c - 1] = c;
  std::stable_sort(std::begin(byFrequency), std::end(byFrequency),
                   [&](int a, int b) { return cellsWith[a] > cellsWith[b]; });
  BitSet<256> common;
  std::uint64_t covered = 0;
  for (const int c : byFrequency) {
    if (100 * covered >= 99 * labelled) break;
    common.Set(c);
    covered += cellsWith[c];
  }
  return common;
}

}  // namespace

DictionaryLabels FindLabels(const Dictionary& dictionary) {
  DictionaryLabels labels;
  const Cell* const cells = dictionary.cells();
  const std::uint32_t cellCount = dictionary.cellCount();
  std::uint64_t cellsWith[256] = {};
  for (std::uint32_t i = 0; i < cellCount; ++i) ++cellsWith[CellLabel(cells[i])];
  const BitSet<256> common = CommonLabels(cellsWith);
  labels.count = labels.commonCount = 0;
  labels.present = BitSet<256>{};
  for (int c = 1; c < 256; ++c) {
    if (cellsWith[c] == 0) continue;
    labels.present.Set(c);
    labels.bytes[labels.count++] = static_cast<unsigned char>(c);
    if (common.Has(c)) labels.commonBytes[labels.commonCount++] = static_cast<unsigned char>(c);
  }
  // A cell at index i with label c is the transition on c of the node at base i - c.
  labels.usesRareLabel.assign((cellCount + 63) / 64, 0);
  for (std::uint32_t i = 0; i < cellCount; ++i) {
    const unsigned c = CellLabel(cells[i]);
    if (c == 0 || c > i || common.Has(static_cast<int>(c))) continue;
    labels.usesRareLabel[(i - c) / 64] |= std::uint64_t{1} << ((i - c) % 64);
  }
  return labels;
}

}  // namespace velk
