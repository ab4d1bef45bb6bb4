// The bytes on which the nodes a search visits again and again (the ends of words that many
// words share) have transitions: a small cache, so that such a node need not be probed for
// every byte the dictionary uses on every visit, only for its own. The cells themselves are
// still read from the dictionary each time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/dictionary_labels.h"

namespace velk {

// The transition bytes of a node with few of them, ascending.
struct FewTransitionBytes {
  static constexpr int kMost = 7;
  int count = 0;
  unsigned char bytes[kMost];
};

// A cache, one node a slot (a collision only forgets), for one search.
class NodeTransitionCache {
 public:
  NodeTransitionCache(const Dictionary& dictionary, const DictionaryLabels& labels)
      : dictionary_(dictionary), labels_(labels) {}

  // The node's transition bytes if it has at most FewTransitionBytes::kMost; else null. The
  // answer stays valid until the next call.
  const FewTransitionBytes* Find(std::uint32_t base);

 private:
  struct Node {
    bool filled = false;
    std::uint32_t base = 0;
    bool few = false;  // whether bytes holds them all
    FewTransitionBytes bytes;
  };
  static constexpr std::size_t kSlots = 2048;  // about 48 KB

  const Dictionary& dictionary_;
  const DictionaryLabels& labels_;
  Node slots_[kSlots];
};

}  // namespace velk
