// The bytes on which the nodes a search visits again and again (the ends of words that many
// words share) have transitions: a small cache, so that such a node need not be probed for
// every byte the dictionary uses on every visit, only for its own. The cells themselves are
// still read from the dictionary each time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bit_set.h"
#include "engine/dictionary_labels.h"

namespace velk {

// The transition bytes of a node with few of them, ascending.
struct FewTransitionBytes {
  static constexpr int kMost = 7;
  int count;
  unsigned char bytes[kMost];
};

// A cache, one node a slot (a collision only forgets), for one search. Only the bits that say
// which slots are filled start cleared, not the 40 KB of slots.
class NodeTransitionCache {
 public:
  NodeTransitionCache(const Dictionary& dictionary, const DictionaryLabels& labels)
      : dictionary_(dictionary), labels_(labels) {}

  // The node's transition bytes if it has at most FewTransitionBytes::kMost; else null. The
  // answer stays valid until the next call.
  const FewTransitionBytes* Find(std::uint32_t base);

 private:
  // No initializers: a slot is read only once filled_ says it was written.
  struct Node {
    std::uint32_t base;
    bool few;  // whether bytes holds them all
    FewTransitionBytes bytes;
  };
  static constexpr std::size_t kSlots = 2048;  // about 40 KB

  const Dictionary& dictionary_;
  const DictionaryLabels& labels_;
  BitSet<kSlots> filled_;
  Node slots_[kSlots];
};

}  // namespace velk
