// The pattern's automaton: the expanded pattern and, for each byte value, the positions
// that step on by it.
#include "engine/pattern_automaton.h"

#include <algorithm>

#include "engine/greek_capitals.h"
#include "velk/dictionary.h"

namespace velk {
namespace {

// The first kWords words of a table's set.
template <int kWords>
PositionSet<kWords> Words(const PositionSet<8>& all) {
  PositionSet<kWords> some;
  for (int i = 0; i < kWords; ++i) some.words[i] = all.words[i];
  return some;
}

}  // namespace

// "+" becomes "?*"; 255 bytes of "+" fill the buffer exactly.
void PatternAutomaton::Expand(std::string_view pattern) {
  patternLength_ = 0;
  if (pattern.size() <= kMaxWordBytes) {
    for (const char q : pattern) {
      if (q == '+') {
        pattern_[patternLength_++] = '?';
        pattern_[patternLength_++] = '*';
      } else {
        pattern_[patternLength_++] = q;
      }
    }
  }
  pattern_[patternLength_] = '\0';
}

// The same by character; a malformed byte stays a character that matches nothing.
void PatternAutomaton::ExpandCharacters(std::string_view pattern) {
  patternLength_ = 0;
  if (pattern.size() > kMaxWordBytes) return;
  for (std::size_t i = 0; i < pattern.size();) {
    char32_t u = DecodeUtf8(pattern, i);
    if (u == kMalformedUtf8) u = 0xFFFFFFFE;
    if (u == U'+') {
      characters_[patternLength_++] = U'?';
      characters_[patternLength_++] = U'*';
    } else {
      characters_[patternLength_++] = u;
    }
  }
}

void PatternAutomaton::AddCharacterPosition(int position, char32_t u, CaseMode mode) {
  livePositions_.Set(position);
  if (u == U'*') {
    starPositions_.Set(position);
    anyBytePositions_.Set(position);
  } else if (u == U'?') {
    anyBytePositions_.Set(position);
    anyCharacterPositions_.Set(position);
    for (int c = 1; c < 0x80; ++c) advanceOn_[c].Set(position);
  } else {
    CharacterForms& forms = characterForms_[position];
    if (mode == CaseMode::kExactCase || u > 0x10FFFF) {
      forms.forms[forms.count++] = u;
    } else {
      forms.count = CaseForms(u, forms.forms);
    }
    for (int k = 0; k < forms.count; ++k) {
      const char32_t form = forms.forms[k];
      if (form < 0x80) {
        advanceOn_[form].Set(position);
      } else {
        literalsBeyondAscii_.push_back({form, position});
      }
    }
  }
}

// In either-case mode a letter takes its upper- and its lower-case form; digits and
// punctuation have one form only.
void PatternAutomaton::AddPosition(int position, unsigned char b, CaseMode mode,
                                   const CodePage& codePage,
                                   const std::array<unsigned char, 256>* greekBases) {
  livePositions_.Set(position);
  if (b == '*') {
    starPositions_.Set(position);
    anyBytePositions_.Set(position);
  } else if (b == '?') {
    anyBytePositions_.Set(position);
    for (int c = 1; c < 256; ++c) advanceOn_[c].Set(position);
  } else {
    const bool exact = mode == CaseMode::kExactCase;
    unsigned char* forms = literalForms_[position];
    forms[0] = forms[2] = exact ? b : codePage.ToUpper(b);
    forms[1] = forms[3] = exact ? b : codePage.ToLower(b);
    if (greekBases != nullptr) {
      for (int c = 0; c < 256; ++c) {
        if (c != forms[1] && (*greekBases)[c] == forms[1]) {
          forms[3] = static_cast<unsigned char>(c);
          forms[2] = codePage.ToUpper(forms[3]);
        }
      }
    }
    for (int i = 0; i < 4; ++i) advanceOn_[forms[i]].Set(position);
  }
}

PatternAutomaton::PatternAutomaton(std::string_view pattern, CaseMode mode,
                                   const CodePage& codePage, bool greekCapitals)
    : byCharacter_(codePage.isUtf8()) {
  if (byCharacter_) {
    ExpandCharacters(pattern);
    int starRun = 0;
    for (int position = 0; position < patternLength_; ++position) {
      const char32_t u = characters_[position];
      AddCharacterPosition(position, u, mode);
      starRun = u == U'*' ? starRun + 1 : 0;
      longestStarRun_ = std::max(longestStarRun_, starRun);
    }
    for (int position = patternLength_ - 1; position >= 0 && characters_[position] == U'*';
         --position) {
      starTailPositions_.Set(position);
    }
    while (64 * positionWords_ < patternLength_ + 1) positionWords_ *= 2;
    std::ranges::sort(literalsBeyondAscii_);
    return;
  }
  Expand(pattern);
  std::array<unsigned char, 256> bases;
  if (greekCapitals) bases = GreekCapitalBases(codePage);
  int starRun = 0;
  for (int position = 0; position < patternLength_; ++position) {
    const auto b = static_cast<unsigned char>(pattern_[position]);
    AddPosition(position, b, mode, codePage, greekCapitals ? &bases : nullptr);
    starRun = b == '*' ? starRun + 1 : 0;
    longestStarRun_ = std::max(longestStarRun_, starRun);
  }
  for (int position = patternLength_ - 1; position >= 0 && pattern_[position] == '*'; --position) {
    starTailPositions_.Set(position);
  }
  while (64 * positionWords_ < patternLength_ + 1) positionWords_ *= 2;
}

// Adds the positions behind every star of the set: a star may match the empty run.
template <int kWords>
PositionSet<kWords> PatternAutomaton::WithStarsSkipped(PositionSet<kWords> positions) const {
  const PositionSet<kWords> stars = Words<kWords>(starPositions_);
  for (int pass = 0; pass < longestStarRun_; ++pass) {
    positions |= (positions & stars).ShiftedUp();
  }
  return positions;
}

template <int kWords>
PositionSet<kWords> PatternAutomaton::StartPositions() const {
  PositionSet<kWords> start;
  start.Set(0);
  return WithStarsSkipped<kWords>(start);
}

template <int kWords>
PositionSet<kWords> PatternAutomaton::LivePositions(const PositionSet<kWords>& positions) const {
  return positions & Words<kWords>(livePositions_);
}

template <int kWords>
bool PatternAutomaton::TakesAnyByte(const PositionSet<kWords>& live) const {
  return (live & Words<kWords>(anyBytePositions_)).Any();
}

template <int kWords>
bool PatternAutomaton::MatchesAnyRest(const PositionSet<kWords>& live) const {
  return (live & Words<kWords>(starTailPositions_)).Any();
}

template <int kWords>
ByteSet PatternAutomaton::LiteralBytes(const PositionSet<kWords>& live) const {
  ByteSet bytes;
  live.ForEach([&](int position) {
    for (const unsigned char form : literalForms_[position]) bytes.Set(form);
  });
  return bytes;
}

template <int kWords>
PositionSet<kWords> PatternAutomaton::StepPositions(const PositionSet<kWords>& live,
                                                    unsigned char c) const {
  PositionSet<kWords> next = (live & Words<kWords>(advanceOn_[c])).ShiftedUp();
  next |= live & Words<kWords>(starPositions_);
  return WithStarsSkipped<kWords>(next);
}

template <int kWords>
int PatternAutomaton::LiteralCharacters(const PositionSet<kWords>& live, char32_t* forms) const {
  int count = 0;
  live.ForEach([&](int position) {
    const CharacterForms& literal = characterForms_[position];
    for (int k = 0; k < literal.count; ++k) forms[count++] = literal.forms[k];
  });
  std::sort(forms, forms + count);
  return static_cast<int>(std::unique(forms, forms + count) - forms);
}

template <int kWords>
PositionSet<kWords> PatternAutomaton::StepOnCharacter(const PositionSet<kWords>& live,
                                                      char32_t u) const {
  // ASCII steps as a byte does; other characters by the literals that take them.
  if (u < 0x80) return StepPositions<kWords>(live, static_cast<unsigned char>(u));
  PositionSet<kWords> taking = live & Words<kWords>(anyCharacterPositions_);
  using Literal = std::pair<char32_t, int>;
  const auto [from, to] =
      std::equal_range(literalsBeyondAscii_.begin(), literalsBeyondAscii_.end(), Literal{u, 0},
                       [](const Literal& a, const Literal& b) { return a.first < b.first; });
  for (auto literal = from; literal != to; ++literal) {
    if (literal->second < 64 * kWords && live.Has(literal->second)) taking.Set(literal->second);
  }
  PositionSet<kWords> next = taking.ShiftedUp();
  next |= live & Words<kWords>(starPositions_);
  return WithStarsSkipped<kWords>(next);
}

// The widths a set can have.
#define VELK_POSITION_WORDS(kWords)                                                                \
  template PositionSet<kWords> PatternAutomaton::StartPositions<kWords>() const;                   \
  template PositionSet<kWords> PatternAutomaton::LivePositions<kWords>(const PositionSet<kWords>&) \
      const;                                                                                       \
  template bool PatternAutomaton::TakesAnyByte<kWords>(const PositionSet<kWords>&) const;          \
  template bool PatternAutomaton::MatchesAnyRest<kWords>(const PositionSet<kWords>&) const;        \
  template ByteSet PatternAutomaton::LiteralBytes<kWords>(const PositionSet<kWords>&) const;       \
  template PositionSet<kWords> PatternAutomaton::StepPositions<kWords>(const PositionSet<kWords>&, \
                                                                       unsigned char) const;       \
  template int PatternAutomaton::LiteralCharacters<kWords>(const PositionSet<kWords>&, char32_t*)  \
      const;                                                                                       \
  template PositionSet<kWords> PatternAutomaton::StepOnCharacter<kWords>(                          \
      const PositionSet<kWords>&, char32_t) const;
VELK_POSITION_WORDS(1)
VELK_POSITION_WORDS(2)
VELK_POSITION_WORDS(4)
VELK_POSITION_WORDS(8)
#undef VELK_POSITION_WORDS

}  // namespace velk
