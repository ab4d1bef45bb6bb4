// The expanded pattern as an automaton over sets of positions, so that the pattern search
// walks every trie path once whatever the number of stars, instead of once for every way of
// splitting the path among them.
//
// Position p means "the first p bytes of the expanded pattern are matched" (characters, in a
// UTF-8 dictionary, whose walk steps a character at a time); the set after
// some bytes holds every position that some split of those bytes reaches. A set has as many
// 64-bit words as the compiled pattern needs (PositionWords), so that the short patterns
// people type step with one word, not eight.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bit_set.h"
#include "platform/unicode_case.h"
#include "velk/code_page.h"
#include "velk/search.h"

namespace velk {

// The longest expanded pattern: 255 bytes, each a "+" written as "?*".
inline constexpr int kMaxExpandedPatternBytes = 2 * kMaxWordBytes;

// Positions 0 to the pattern's end in kWords words (1, 2, 4 or 8).
template <int kWords>
using PositionSet = BitSet<64 * kWords>;
using ByteSet = BitSet<256>;

class PatternAutomaton {
 public:
  // Expands pattern ("+" -> "?*") and prepares the steps, letters taking both their cases of
  // codePage in either-case mode. A pattern of more than 255 bytes is taken as the empty
  // pattern (it matches nothing). With greekCapitals (a pattern in Greek capitals), a letter
  // also takes the accent and the final sigma that capitals leave out.
  PatternAutomaton(std::string_view pattern, CaseMode mode, const CodePage& codePage,
                   bool greekCapitals = false);

  // Whether positions are characters (a UTF-8 dictionary) rather than bytes: then the walk
  // steps by StepOnCharacter and LiteralCharacters.
  bool byCharacter() const { return byCharacter_; }

  // The fewest words (1, 2, 4 or 8) whose sets hold every position of the pattern. The
  // functions below take sets of that many words.
  int PositionWords() const { return positionWords_; }

  // The positions reachable before any byte (position 0 and what stars let it skip to).
  template <int kWords>
  PositionSet<kWords> StartPositions() const;

  // True when the set holds the end of the pattern: the bytes read so far match it whole.
  template <int kWords>
  bool MatchesWhole(const PositionSet<kWords>& positions) const {
    return positions.Has(patternLength_);
  }

  // The positions of the set from which some byte can still be taken (all but the end).
  template <int kWords>
  PositionSet<kWords> LivePositions(const PositionSet<kWords>& positions) const;

  // True when a position of live is "?" or "*": every byte value can step on from there.
  template <int kWords>
  bool TakesAnyByte(const PositionSet<kWords>& live) const;

  // True when live holds a star followed only by stars: every continuation matches.
  template <int kWords>
  bool MatchesAnyRest(const PositionSet<kWords>& live) const;

  // The byte values that the literal positions of live take (both cases of a letter in
  // either-case mode). Only meaningful when TakesAnyByte(live) is false.
  template <int kWords>
  ByteSet LiteralBytes(const PositionSet<kWords>& live) const;

  // The positions reachable from live by reading byte c; empty when c fits none.
  template <int kWords>
  PositionSet<kWords> StepPositions(const PositionSet<kWords>& live, unsigned char c) const;

  // By character: the characters that the literal positions of live take, ascending, without
  // repeats, into forms (room for kMaxCaseForms per position); returns how many. Only
  // meaningful when TakesAnyByte(live) is false.
  template <int kWords>
  int LiteralCharacters(const PositionSet<kWords>& live, char32_t* forms) const;

  // By character: the positions reachable from live by reading character u.
  template <int kWords>
  PositionSet<kWords> StepOnCharacter(const PositionSet<kWords>& live, char32_t u) const;

 private:
  // The tables hold every position a pattern can have; a step reads the words it needs.
  using AllPositions = PositionSet<8>;
  static_assert(8 * 64 > kMaxExpandedPatternBytes);

  void Expand(std::string_view pattern);
  void ExpandCharacters(std::string_view pattern);
  // greekBases: GreekCapitalBases of the code page, or nullptr.
  void AddPosition(int position, unsigned char b, CaseMode mode, const CodePage& codePage,
                   const std::array<unsigned char, 256>* greekBases);
  void AddCharacterPosition(int position, char32_t u, CaseMode mode);
  template <int kWords>
  PositionSet<kWords> WithStarsSkipped(PositionSet<kWords> positions) const;

  char pattern_[kMaxExpandedPatternBytes + 1];  // the expanded pattern
  int patternLength_ = 0;                       // its length: the position of its end
  int positionWords_ = 1;                       // the words a set of its positions needs
  AllPositions livePositions_;                  // every position but the end
  AllPositions starPositions_;                  // "*": stays on any byte, or is skipped
  AllPositions anyBytePositions_;               // "?" and "*"
  AllPositions starTailPositions_;              // the stars with only stars behind them
  AllPositions advanceOn_[256];                 // by byte c: the "?" and literals that take c
  // the bytes a literal takes, some of them more than once
  unsigned char literalForms_[kMaxExpandedPatternBytes][4];
  int longestStarRun_ = 0;  // skipping a run of stars takes one pass per star
  bool byCharacter_ = false;
  // By character: the pattern's characters, and the characters each literal takes.
  char32_t characters_[kMaxExpandedPatternBytes] = {};
  struct CharacterForms {
    int count = 0;
    char32_t forms[kMaxCaseForms] = {};
  };
  CharacterForms characterForms_[kMaxExpandedPatternBytes];
  AllPositions anyCharacterPositions_;  // "?"
  // The literals' characters beyond ASCII and their positions, ascending; ASCII's are in
  // advanceOn_.
  std::vector<std::pair<char32_t, int>> literalsBeyondAscii_;
};

}  // namespace velk
