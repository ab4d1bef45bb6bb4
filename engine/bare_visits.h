// The visits of a pattern search that added no word. The minimal word graph shares the ends
// of words, so one node is reached along many paths with the same pattern positions live;
// what lies below it is the same each time, so once one visit found nothing there, the
// node's other visits with those positions can be skipped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/pattern_automaton.h"

namespace velk {

// A cache, one visit a slot (a collision only forgets), for one search.
template <int kWords>
class BareVisits {
 public:
  // Whether a visit of the node at base with these live positions, as deep as depth or
  // deeper, is known to add no word: a deeper visit may follow paths only to 255 bytes.
  bool Known(std::uint32_t base, const PositionSet<kWords>& live, int depth) const {
    const Visit& visit = SlotOf(base, live);
    return visit.filled && visit.base == base && visit.depth <= depth && visit.live == live;
  }

  void Remember(std::uint32_t base, const PositionSet<kWords>& live, int depth) {
    SlotOf(base, live) = {true, base, depth, live};
  }

 private:
  struct Visit {
    bool filled = false;
    std::uint32_t base = 0;
    int depth = 0;
    PositionSet<kWords> live;
  };
  // About 64 KB, whatever the width of the sets.
  static constexpr std::size_t kSlots = 64 * 1024 / sizeof(Visit);

  Visit& SlotOf(std::uint32_t base, const PositionSet<kWords>& live) {
    return slots_[Hash(base, live) % kSlots];
  }
  const Visit& SlotOf(std::uint32_t base, const PositionSet<kWords>& live) const {
    return slots_[Hash(base, live) % kSlots];
  }
  static std::uint64_t Hash(std::uint32_t base, const PositionSet<kWords>& live) {
    std::uint64_t hash = base;
    for (const std::uint64_t word : live.words) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash >> 32;
  }

  Visit slots_[kSlots];
};

}  // namespace velk
