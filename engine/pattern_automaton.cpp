// The pattern's automaton: the expanded pattern and, for each byte value, the positions
// that step on by it.
#include "engine/pattern_automaton.h"

#include <algorithm>
#include <cstring>

#include "engine/dictionary.h"
#include "platform/code_page.h"

namespace velk {
namespace {

// The tables hold every position a pattern can have; a step reads the words it needs.
using AllPositions = PositionSet<8>;
static_assert(8 * 64 > kMaxExpandedPatternBytes);

char pattern[kMaxExpandedPatternBytes + 1];  // the expanded pattern, NUL-terminated
int patternLength;                           // its length: the position of its end
int positionWords;                           // the words a set of its positions needs
AllPositions livePositions;                  // every position but the end
AllPositions starPositions;                  // "*": stays on any byte, or is skipped
AllPositions anyBytePositions;               // "?" and "*"
AllPositions advanceOn[256];                 // by byte c: the "?" and literals that take c
unsigned char literalForms[kMaxExpandedPatternBytes][2];  // the bytes a literal takes
int longestStarRun;  // skipping a run of stars takes one pass per star

// The first kWords words of a table's set.
template <int kWords>
PositionSet<kWords> Words(const AllPositions& all) {
  PositionSet<kWords> some;
  for (int i = 0; i < kWords; ++i) some.words[i] = all.words[i];
  return some;
}

// "+" becomes "?*"; 255 bytes of "+" fill the buffer exactly.
void ExpandPattern(const char* query) {
  patternLength = 0;
  if (std::strlen(query) <= 255) {
    for (const char* q = query; *q != '\0'; ++q) {
      if (*q == '+') {
        pattern[patternLength++] = '?';
        pattern[patternLength++] = '*';
      } else {
        pattern[patternLength++] = *q;
      }
    }
  }
  pattern[patternLength] = '\0';
}

// Without case sensitivity a letter takes its upper- and its lower-case form; digits and
// punctuation have one form only.
void AddLiteral(int position, unsigned char b) {
  literalForms[position][0] = caseSensitive ? b : ToUpperByte(b);
  literalForms[position][1] = caseSensitive ? b : ToLowerByte(b);
  for (const unsigned char form : literalForms[position]) advanceOn[form].Set(position);
}

void AddPosition(int position, unsigned char b) {
  livePositions.Set(position);
  if (b == '*') {
    starPositions.Set(position);
    anyBytePositions.Set(position);
  } else if (b == '?') {
    anyBytePositions.Set(position);
    for (int c = 1; c < 256; ++c) advanceOn[c].Set(position);
  } else {
    AddLiteral(position, b);
  }
}

// Adds the positions behind every star of the set: a star may match the empty run.
template <int kWords>
PositionSet<kWords> WithStarsSkipped(PositionSet<kWords> positions) {
  const PositionSet<kWords> stars = Words<kWords>(starPositions);
  for (int pass = 0; pass < longestStarRun; ++pass) {
    positions |= (positions & stars).ShiftedUp();
  }
  return positions;
}

}  // namespace

void CompilePattern(const char* query) {
  ExpandPattern(query);
  livePositions = starPositions = anyBytePositions = AllPositions{};
  std::fill(std::begin(advanceOn), std::end(advanceOn), AllPositions{});
  longestStarRun = 0;
  int starRun = 0;
  for (int position = 0; position < patternLength; ++position) {
    const auto b = static_cast<unsigned char>(pattern[position]);
    AddPosition(position, b);
    starRun = b == '*' ? starRun + 1 : 0;
    longestStarRun = std::max(longestStarRun, starRun);
  }
  positionWords = 1;
  while (64 * positionWords < patternLength + 1) positionWords *= 2;
}

int PositionWords() { return positionWords; }

template <int kWords>
PositionSet<kWords> StartPositions() {
  PositionSet<kWords> start;
  start.Set(0);
  return WithStarsSkipped<kWords>(start);
}

template <int kWords>
bool MatchesWhole(const PositionSet<kWords>& positions) {
  return positions.Has(patternLength);
}

template <int kWords>
PositionSet<kWords> LivePositions(const PositionSet<kWords>& positions) {
  return positions & Words<kWords>(livePositions);
}

template <int kWords>
bool TakesAnyByte(const PositionSet<kWords>& live) {
  return (live & Words<kWords>(anyBytePositions)).Any();
}

template <int kWords>
ByteSet LiteralBytes(const PositionSet<kWords>& live) {
  ByteSet bytes;
  live.ForEach([&bytes](int position) {
    for (const unsigned char form : literalForms[position]) bytes.Set(form);
  });
  return bytes;
}

template <int kWords>
PositionSet<kWords> StepPositions(const PositionSet<kWords>& live, unsigned char c) {
  PositionSet<kWords> next = (live & Words<kWords>(advanceOn[c])).ShiftedUp();
  next |= live & Words<kWords>(starPositions);
  return WithStarsSkipped<kWords>(next);
}

// The widths a set can have.
#define VELK_POSITION_WORDS(kWords)                                               \
  template PositionSet<kWords> StartPositions<kWords>();                          \
  template bool MatchesWhole<kWords>(const PositionSet<kWords>&);                 \
  template PositionSet<kWords> LivePositions<kWords>(const PositionSet<kWords>&); \
  template bool TakesAnyByte<kWords>(const PositionSet<kWords>&);                 \
  template ByteSet LiteralBytes<kWords>(const PositionSet<kWords>&);              \
  template PositionSet<kWords> StepPositions<kWords>(const PositionSet<kWords>&, unsigned char);
VELK_POSITION_WORDS(1)
VELK_POSITION_WORDS(2)
VELK_POSITION_WORDS(4)
VELK_POSITION_WORDS(8)
#undef VELK_POSITION_WORDS

}  // namespace velk
