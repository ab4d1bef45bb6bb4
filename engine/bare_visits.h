// The visits of a pattern search that added no word. The minimal word graph shares the ends
// of words, so one node is reached along many paths with the same pattern positions live;
// what lies below it is the same each time, so once one visit found nothing there, the
// node's other visits with those positions can be skipped.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/bit_set.h"
#include "engine/pattern_automaton.h"

namespace velk {

// A cache, one visit per slot (a collision only forgets), for one search. Only the bits that
// say which slots are filled start cleared, not the 64 KB of slots: a short search touches
// few of them, and clearing them all would cost more than the search.
template <int kWords>
class BareVisits {
 public:
  // Whether a visit of the node at base with these live positions, as deep as depth or
  // deeper, is known to add no word: a deeper visit may follow paths only to 255 bytes.
  bool Known(std::uint32_t base, const PositionSet<kWords>& live, int depth) const {
    const std::size_t slot = SlotOf(base, live);
    if (!filled_.Has(static_cast<int>(slot))) return false;
    const Visit& visit = slots_[slot];
    return visit.base == base && visit.depth <= depth && visit.Holds(live);
  }

  void Remember(std::uint32_t base, const PositionSet<kWords>& live, int depth) {
    const std::size_t slot = SlotOf(base, live);
    Visit& visit = slots_[slot];
    visit.base = base;
    visit.depth = depth;
    for (int i = 0; i < kWords; ++i) visit.live[i] = live.words[i];
    filled_.Set(static_cast<int>(slot));
  }

 private:
  // No initializers: a slot is read only once filled_ says it was written.
  struct Visit {
    std::uint32_t base;
    int depth;
    std::uint64_t live[kWords];  // the words of the live positions

    bool Holds(const PositionSet<kWords>& positions) const {
      for (int i = 0; i < kWords; ++i) {
        if (live[i] != positions.words[i]) return false;
      }
      return true;
    }
  };
  // About 64 KB, whatever the width of the sets.
  static constexpr std::size_t kSlots = 64 * 1024 / sizeof(Visit);

  static std::size_t SlotOf(std::uint32_t base, const PositionSet<kWords>& live) {
    std::uint64_t hash = base;
    for (const std::uint64_t word : live.words) hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return (hash >> 32) % kSlots;
  }

  BitSet<kSlots> filled_;
  Visit slots_[kSlots];
};

}  // namespace velk
