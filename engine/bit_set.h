// A fixed-size set of small numbers (pattern positions, byte values) in 64-bit words, with
// the few operations the pattern search needs and ascending iteration over its members.
#pragma once

#include <bit>
#include <cstdint>

namespace velk {

template <int kBits>
struct BitSet {
  static constexpr int kWords = (kBits + 63) / 64;
  std::uint64_t words[kWords] = {};

  void Set(int n) { words[n / 64] |= std::uint64_t{1} << (n % 64); }
  bool Has(int n) const { return (words[n / 64] >> (n % 64)) & 1; }

  bool operator==(const BitSet&) const = default;

  bool Any() const {
    std::uint64_t any = 0;
    for (const std::uint64_t w : words) any |= w;
    return any != 0;
  }

  int Count() const {
    int count = 0;
    for (const std::uint64_t w : words) count += std::popcount(w);
    return count;
  }

  BitSet operator&(const BitSet& other) const {
    BitSet result;
    for (int i = 0; i < kWords; ++i) result.words[i] = words[i] & other.words[i];
    return result;
  }

  BitSet& operator|=(const BitSet& other) {
    for (int i = 0; i < kWords; ++i) words[i] |= other.words[i];
    return *this;
  }

  // Every member n becomes n + 1. REQUIRES: kBits - 1 is no member.
  BitSet ShiftedUp() const {
    BitSet result;
    std::uint64_t carry = 0;
    for (int i = 0; i < kWords; ++i) {
      result.words[i] = (words[i] << 1) | carry;
      carry = words[i] >> 63;
    }
    return result;
  }

  // Calls visit(n) for each member, ascending.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (int i = 0; i < kWords; ++i) {
      for (std::uint64_t w = words[i]; w != 0; w &= w - 1) visit(i * 64 + std::countr_zero(w));
    }
  }
};

}  // namespace velk
