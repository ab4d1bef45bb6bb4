#include "engine/node_transition_cache.h"

#include <algorithm>

#include "engine/node_transitions.h"

namespace velk {

const FewTransitionBytes* NodeTransitionCache::Find(std::uint32_t base) {
  const std::uint32_t slot = (base * 0x9E3779B1u >> 8) % kSlots;
  Node& node = slots_[slot];
  if (!filled_.Has(static_cast<int>(slot)) || node.base != base) {
    filled_.Set(static_cast<int>(slot));
    node.base = base;
    unsigned char bytes[255];
    const int count = TransitionBytes(dictionary_, labels_, base, bytes);
    node.few = count <= FewTransitionBytes::kMost;
    if (node.few) {
      node.bytes.count = count;
      std::copy(bytes, bytes + count, node.bytes.bytes);
    }
  }
  return node.few ? &node.bytes : nullptr;
}

}  // namespace velk
