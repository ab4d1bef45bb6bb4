// The byte values that label cells of a dictionary, and which nodes use the rare ones. A walk
// that takes every transition of a node probes only these bytes: a Western word list uses 40
// to 80 of the 255, and most nodes only the 25 to 30 most frequent of those.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/bit_set.h"
#include "velk/dictionary.h"

namespace velk {

struct DictionaryLabels {
  BitSet<256> present;            // the labels (1-255) of all cells, free cells' stray bits too
  unsigned char bytes[255] = {};  // the same bytes, ascending
  int count = 0;                  // how many
  // The most frequent labels, ascending: together at least 99% of the labelled cells.
  unsigned char commonBytes[255] = {};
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

// Two passes over the cells of dictionary.
DictionaryLabels FindLabels(const Dictionary& dictionary);

// The dictionary's labels, found by FindLabels on the first call, once, whatever the number
// of threads asking; so opening stays O(1).
const DictionaryLabels& LabelsOf(const Dictionary& dictionary);

}  // namespace velk
