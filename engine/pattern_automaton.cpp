// The pattern's automaton: the expanded pattern and, for each byte value, the positions
// that step on by it.
#include "engine/pattern_automaton.h"

#include <algorithm>
#include <cstring>

#include "engine/dictionary.h"
#include "platform/code_page.h"

namespace velk {
namespace {

char pattern[kMaxExpandedPatternBytes + 1];  // the expanded pattern, NUL-terminated
int patternLength;                           // its length: the position of its end
PositionSet livePositions;                   // every position but the end
PositionSet starPositions;                   // "*": stays on any byte, or is skipped
PositionSet anyBytePositions;                // "?" and "*"
PositionSet advanceOn[256];                  // by byte c: the "?" and literals that take c
unsigned char literalForms[kMaxExpandedPatternBytes][2];  // the bytes a literal takes
int longestStarRun;  // skipping a run of stars takes one pass per star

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
PositionSet WithStarsSkipped(PositionSet positions) {
  for (int pass = 0; pass < longestStarRun; ++pass) {
    positions |= (positions & starPositions).ShiftedUp();
  }
  return positions;
}

}  // namespace

void CompilePattern(const char* query) {
  ExpandPattern(query);
  livePositions = starPositions = anyBytePositions = PositionSet{};
  std::fill(std::begin(advanceOn), std::end(advanceOn), PositionSet{});
  longestStarRun = 0;
  int starRun = 0;
  for (int position = 0; position < patternLength; ++position) {
    const auto b = static_cast<unsigned char>(pattern[position]);
    AddPosition(position, b);
    starRun = b == '*' ? starRun + 1 : 0;
    longestStarRun = std::max(longestStarRun, starRun);
  }
}

PositionSet StartPositions() {
  PositionSet start;
  start.Set(0);
  return WithStarsSkipped(start);
}

bool MatchesWhole(const PositionSet& positions) { return positions.Has(patternLength); }

PositionSet LivePositions(const PositionSet& positions) { return positions & livePositions; }

bool TakesAnyByte(const PositionSet& live) { return (live & anyBytePositions).Any(); }

ByteSet LiteralBytes(const PositionSet& live) {
  ByteSet bytes;
  live.ForEach([&bytes](int position) {
    for (const unsigned char form : literalForms[position]) bytes.Set(form);
  });
  return bytes;
}

PositionSet StepPositions(const PositionSet& live, unsigned char c) {
  PositionSet next = (live & advanceOn[c]).ShiftedUp();
  next |= live & starPositions;
  return WithStarsSkipped(next);
}

}  // namespace velk
