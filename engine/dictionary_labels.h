// The byte values that label cells of a dictionary, and each node's transitions as a list.
// The packed trie keeps no list of a node's transitions: without one, a walk that takes
// every transition of a node must probe every byte the dictionary uses (40 to 80 in a Western
// word list) to find the one or two that the node has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bit_set.h"
#include "engine/cell.h"
#include "velk/dictionary.h"

namespace velk {

// Of the cell at index i: the first transition byte of the node whose base is i, and, when
// the cell is a transition (of the node at base i - its label c), that node's next
// transition byte after c. 0 for none. Bytes ascend along a list, so it ends within 255 steps.
struct TransitionLink {
  unsigned char first = 0;
  unsigned char next = 0;
  bool operator==(const TransitionLink&) const = default;
};

// The links of a dictionary, as a walk holds them: a copy in its own variables, which the
// walk's stores of path bytes cannot alias, so they are not read again at every step.
struct TransitionLinks {
  const TransitionLink* links;
  std::size_t count;

  // The first transition byte of the node at base, 0 when it has none (kNoNode, a base past
  // the array, a node without transitions).
  unsigned FirstTransition(std::uint32_t base) const {
    return base == kNoNode || base >= count ? 0 : links[base].first;
  }
  // The transition byte after c of the node at base. REQUIRES: c a transition byte of it.
  unsigned NextTransition(std::uint32_t base, unsigned c) const { return links[base + c].next; }
};

struct DictionaryLabels {
  BitSet<256> present;            // the labels (1-255) of all cells, free cells' stray bits too
  unsigned char bytes[255] = {};  // the same bytes, ascending
  int count = 0;                  // how many
  // One link per cell: half the size of the file, built in one pass over the cells. A hand-made
  // table, as a std::vector of each node's bytes would take 28 bytes per node beside them.
  std::vector<TransitionLink> links;

  TransitionLinks Links() const { return {links.data(), links.size()}; }
  unsigned FirstTransition(std::uint32_t base) const { return Links().FirstTransition(base); }
  unsigned NextTransition(std::uint32_t base, unsigned c) const {
    return Links().NextTransition(base, c);
  }
};

// One pass over the cells of dictionary, from the last back.
DictionaryLabels FindLabels(const Dictionary& dictionary);

// Labels that hold every byte 1-255, and no links: a walk by them probes every byte of a node.
DictionaryLabels EveryByte();

// The dictionary's labels, found by FindLabels on the first call, once, whatever the number
// of threads asking; so opening stays O(1).
const DictionaryLabels& LabelsOf(const Dictionary& dictionary);
// The dictionary's labels when they have been found already, else nullptr.
const DictionaryLabels* LabelsIfFound(const Dictionary& dictionary);
// Counts visits that probed every byte of a node, over all searches of the dictionary. True
// once they have cost about what finding the labels costs: then they are worth finding.
bool SpendProbeVisits(const Dictionary& dictionary, std::int64_t visits);

}  // namespace velk
