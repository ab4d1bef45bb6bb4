// The expanded pattern as an automaton over sets of positions, so that the pattern search
// walks every trie path once whatever the number of stars, instead of once for every way of
// splitting the path among them.
//
// Position p means "the first p bytes of the expanded pattern are matched"; the set after
// some bytes holds every position that some split of those bytes reaches.
#pragma once

#include "engine/bit_set.h"

namespace velk {

// The longest expanded pattern: 255 bytes, each a "+" written as "?*".
inline constexpr int kMaxExpandedPatternBytes = 2 * 255;

using PositionSet = BitSet<kMaxExpandedPatternBytes + 1>;
using ByteSet = BitSet<256>;

// Expands pattern ("+" -> "?*") and prepares the steps under the current caseSensitive.
// A pattern of more than 255 bytes is taken as the empty pattern (it matches nothing).
void CompilePattern(const char* pattern);

// The positions reachable before any byte (position 0 and what stars let it skip to).
PositionSet StartPositions();

// True when the set holds the end of the pattern: the bytes read so far match it whole.
bool MatchesWhole(const PositionSet& positions);

// The positions of the set from which some byte can still be taken (all but the end).
PositionSet LivePositions(const PositionSet& positions);

// True when a position of live is "?" or "*": every byte value can step on from there.
bool TakesAnyByte(const PositionSet& live);

// The byte values that the literal positions of live take (both cases of a letter unless
// caseSensitive). Only meaningful when TakesAnyByte(live) is false.
ByteSet LiteralBytes(const PositionSet& live);

// The positions reachable from live by reading byte c; empty when c fits none.
PositionSet StepPositions(const PositionSet& live, unsigned char c);

}  // namespace velk
