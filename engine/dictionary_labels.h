// The byte values that label cells of the loaded dictionary, and which nodes use the rare
// ones. A walk that takes every transition of a node probes only these bytes: a Western word
// list uses 40 to 80 of the 255, and most nodes only the 25 to 30 most frequent of those.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/bit_set.h"

namespace velk {

struct DictionaryLabels {
  BitSet<256> present;       // the labels (1-255) of all cells, free cells' stray bits included
  unsigned char bytes[255];  // the same bytes, ascending
  int count = 0;             // how many
  // The most frequent labels, ascending: together at least 99% of the labelled cells.
  unsigned char commonBytes[255];
  int commonCount = 0;
  // Bit b set when the node at base b has a transition on a label that is not common; one bit
  // for every cell, so about 3% of the file.
  std::vector<std::uint64_t> usesRareLabel;

  // The labels worth probing at the node at base, ascending. REQUIRES: base < cell count.
  const unsigned char* ProbedBytes(std::uint32_t base, int* probedCount) const {
    const bool rare = (usesRareLabel[base / 64] >> (base % 64)) & 1;
    *probedCount = rare ? count : commonCount;
    return rare ? bytes : commonBytes;
  }
};

// The labels of the loaded dictionary, found by two passes over its cells on the first call
// after it was loaded, so that loading stays O(1). REQUIRES: no load or unload under way,
// which no search ever overlaps.
const DictionaryLabels& LoadedDictionaryLabels();

// Drops what the first call found; the loader calls it whenever the dictionary changes.
void ForgetDictionaryLabels();

}  // namespace velk
