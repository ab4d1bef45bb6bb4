// The expanded pattern as an automaton over sets of positions, so that the pattern search
// walks every trie path once whatever the number of stars, instead of once for every way of
// splitting the path among them.
//
// Position p means "the first p bytes of the expanded pattern are matched"; the set after
// some bytes holds every position that some split of those bytes reaches. A set has as many
// 64-bit words as the compiled pattern needs (PositionWords), so that the short patterns
// people type step with one word, not eight.
#pragma once

#include "engine/bit_set.h"

namespace velk {

// The longest expanded pattern: 255 bytes, each a "+" written as "?*".
inline constexpr int kMaxExpandedPatternBytes = 2 * 255;

// Positions 0 to the pattern's end in kWords words (1, 2, 4 or 8).
template <int kWords>
using PositionSet = BitSet<64 * kWords>;
using ByteSet = BitSet<256>;

// Expands pattern ("+" -> "?*") and prepares the steps under the current caseSensitive.
// A pattern of more than 255 bytes is taken as the empty pattern (it matches nothing).
void CompilePattern(const char* pattern);

// The fewest words (1, 2, 4 or 8) whose sets hold every position of the compiled pattern.
// The functions below take sets of that many words.
int PositionWords();

// The positions reachable before any byte (position 0 and what stars let it skip to).
template <int kWords>
PositionSet<kWords> StartPositions();

// True when the set holds the end of the pattern: the bytes read so far match it whole.
template <int kWords>
bool MatchesWhole(const PositionSet<kWords>& positions);

// The positions of the set from which some byte can still be taken (all but the end).
template <int kWords>
PositionSet<kWords> LivePositions(const PositionSet<kWords>& positions);

// True when a position of live is "?" or "*": every byte value can step on from there.
template <int kWords>
bool TakesAnyByte(const PositionSet<kWords>& live);

// The byte values that the literal positions of live take (both cases of a letter unless
// caseSensitive). Only meaningful when TakesAnyByte(live) is false.
template <int kWords>
ByteSet LiteralBytes(const PositionSet<kWords>& live);

// The positions reachable from live by reading byte c; empty when c fits none.
template <int kWords>
PositionSet<kWords> StepPositions(const PositionSet<kWords>& live, unsigned char c);

}  // namespace velk
