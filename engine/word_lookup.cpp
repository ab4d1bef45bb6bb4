// Word lookup: a depth-first walk along the word, trying each byte as typed and then its
// other case. A file that leads both cases of many letters to one node (hand-made or hostile,
// looping or not) can make that walk take 2^length steps, so it has a budget; past it the
// lookup starts over from the set of nodes that each beginning of the word reaches, each node
// once per position: work bounded by the word's length times the nodes of the file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/character_transitions.h"
#include "engine/check_rules.h"
#include "engine/compound_lookup.h"
#include "engine/dictionary_image.h"
#include "engine/greek_capitals.h"
#include "platform/unicode_case.h"
#include "velk/search.h"

namespace velk {
namespace {

// Far more than any real dictionary needs: a walk backtracks only over case variants.
constexpr long kVisitsPerByte = 16;

class WordLookup {
 public:
  WordLookup(const Dictionary& dictionary, std::string_view word, CaseMode mode)
      : image_(ImageOf(dictionary)),
        codePage_(dictionary.codePage()),
        word_(word),
        exactCase_(mode == CaseMode::kExactCase),
        visitsLeft_(kVisitsPerByte * static_cast<long>(word.size())) {}

  bool Run() {
    if (exactCase_) return WalkExact();
    const int found = WalkWord(image_.rootBase, 0);
    return found >= 0 ? found == 1 : WalkNodeSets();
  }

 private:
  // The walk when letters must match in case: one byte, one cell, nothing to go back to (a
  // character of a UTF-8 dictionary is the path of its bytes).
  bool WalkExact() const {
    std::uint32_t base = image_.rootBase;
    for (std::size_t p = 0; p < word_.size(); ++p) {
      const Cell cell = Transition(image_.cells, image_.cellCount, base,
                                   static_cast<unsigned char>(word_[p]));
      if (cell == 0) return false;
      if (p + 1 == word_.size()) return CellEndsWord(cell);
      base = CellChild(cell);
    }
    return false;
  }

  // What may stand at position p: as typed, then (letters, either case) its other cases; a
  // byte each, or in a UTF-8 dictionary a character each. Returns how many, and in *next
  // where the next position begins.
  int FormsAt(std::size_t p, Utf8Form forms[kMaxCaseForms], std::size_t* next) const {
    if (!codePage_.isUtf8()) {
      *next = p + 1;
      const auto typed = static_cast<unsigned char>(word_[p]);
      const unsigned char other = exactCase_ ? typed : codePage_.OtherCase(typed);
      forms[0] = {{static_cast<char>(typed)}, 1};
      forms[1] = {{static_cast<char>(other)}, 1};
      return other == typed ? 1 : 2;
    }
    std::size_t i = p;
    const char32_t u = DecodeUtf8(word_, i);
    *next = i;
    // A malformed byte matches nothing: no dictionary holds one.
    if (u == kMalformedUtf8) return 0;
    char32_t characters[kMaxCaseForms] = {u};
    const int count = exactCase_ ? 1 : CaseForms(u, characters);
    for (int k = 0; k < count; ++k) forms[k] = EncodeUtf8(characters[k]);
    return count;
  }

  Cell Follow(std::uint32_t base, const Utf8Form& form) const {
    if (form.length == 1) {
      return Transition(image_.cells, image_.cellCount, base,
                        static_cast<unsigned char>(form.bytes[0]));
    }
    return CharacterTransition(image_, base, form);
  }

  // 1 when bytes p.. of the word can be spelled from the node at base, ending a word; 0 when
  // not; -1 when the budget ran out first.
  int WalkWord(std::uint32_t base, std::size_t p) {
    if (--visitsLeft_ < 0) return -1;
    Utf8Form forms[kMaxCaseForms];
    std::size_t next = 0;
    const int formCount = FormsAt(p, forms, &next);
    for (int t = 0; t < formCount; ++t) {
      if (const int found = Step(base, forms[t], next); found != 0) return found;
    }
    return 0;
  }

  // 1 when form, at the node at base, and then the word's bytes from next lead to the end of
  // a word; 0 when not; -1 when the budget ran out.
  int Step(std::uint32_t base, const Utf8Form& form, std::size_t next) {
    const Cell cell = Follow(base, form);
    if (cell == 0) return 0;
    if (next == word_.size()) return CellEndsWord(cell) ? 1 : 0;
    return WalkWord(CellChild(cell), next);
  }

  // Steps every node of reached_ on what may stand at position p into next_, each once.
  // Returns true when p is the last position and one of its cells ends a word; *nextPosition
  // is where the next position begins.
  bool StepNodes(std::size_t p, std::size_t* nextPosition) {
    Utf8Form forms[kMaxCaseForms];
    const int formCount = FormsAt(p, forms, nextPosition);
    const bool last = *nextPosition == word_.size();
    next_.clear();
    for (const std::uint32_t base : reached_) {
      for (int t = 0; t < formCount; ++t) {
        const Cell cell = Follow(base, forms[t]);
        if (cell == 0) continue;
        if (last && CellEndsWord(cell)) return true;
        if (!last && CellChild(cell) != kNoNode) next_.push_back(CellChild(cell));
      }
    }
    std::sort(next_.begin(), next_.end());
    next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
    return false;
  }

  bool WalkNodeSets() {
    reached_.assign(1, image_.rootBase);
    for (std::size_t p = 0; p < word_.size();) {
      if (StepNodes(p, &p)) return true;
      if (next_.empty()) return false;
      reached_.swap(next_);
    }
    return false;
  }

  const DictionaryImage& image_;
  const CodePage& codePage_;  // the dictionary's, for the other case of each byte
  std::string_view word_;     // the word looked up
  bool exactCase_;            // whether letters must match in case
  long visitsLeft_;           // the depth-first walk's budget
  // The nodes that the word's first p bytes lead to, each once, and those of the next byte.
  std::vector<std::uint32_t> reached_;
  std::vector<std::uint32_t> next_;
};

// A stored word, or a compound of the dictionary's parts. capitalWritten: word stands for a
// form written with a capital first letter.
bool Exists(const Dictionary& dictionary, std::string_view word, CaseMode mode,
            bool capitalWritten = false) {
  const CompoundCase compoundMode = mode != CaseMode::kExactCase ? CompoundCase::kEitherCase
                                    : capitalWritten ? CompoundCase::kExactCapitalWritten
                                                     : CompoundCase::kExactCase;
  return WordLookup(dictionary, word, mode).Run() || IsCompound(dictionary, word, compoundMode);
}

bool ExistsAsWritten(const Dictionary& dictionary, std::string_view word) {
  return Exists(dictionary, word, CaseMode::kExactCase);
}

// Whether a case form of the word other than the one written exists: as written it matched
// already, so a keep-case word does not stand for it.
bool OtherCaseExists(const Dictionary& dictionary, std::string_view form) {
  return Exists(dictionary, form, CaseMode::kExactCase, true) &&
         !CheckRulesOf(dictionary).KeepsCase(form);
}

// With CHECKSHARPS, a word in capitals may write ß as SS: lower, the word in lower case, with
// each set of its "ss" (the first four) as ß. Calls found on each until it returns true.
template <typename Found>
bool SharpSForms(const CodePage& page, std::string lower, Found found) {
  const unsigned char sharp = page.FromUnicode(U'\u00DF');
  if (sharp == kSubstituteByte) return false;
  std::vector<std::size_t> pairs;
  for (std::size_t i = lower.find("ss"); i != std::string::npos && pairs.size() < 4;
       i = lower.find("ss", i + 2)) {
    pairs.push_back(i);
  }
  for (unsigned set = 1; set < (1u << pairs.size()); ++set) {
    std::string form;
    std::size_t from = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      if ((set >> k & 1) == 0) continue;
      form.append(lower, from, pairs[k] - from).push_back(static_cast<char>(sharp));
      from = pairs[k] + 2;
    }
    form.append(lower, from);
    if (found(form)) return true;
  }
  return false;
}

// A word's letters as the case rule of prose sees them: whether the first is upper case and
// the rest all lower or all upper case, and the word in lower case.
struct ProseCases {
  bool firstUpper = false;
  bool restLower = true;
  bool restUpper = true;
  std::string lower;
};

ProseCases ByteCases(const CodePage& page, std::string_view word) {
  ProseCases cases;
  cases.lower = word;
  cases.firstUpper = page.IsUpper(static_cast<unsigned char>(word[0]));
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto b = static_cast<unsigned char>(word[i]);
    if (i > 0) {
      cases.restLower = cases.restLower && !page.IsUpper(b);
      cases.restUpper = cases.restUpper && page.ToUpper(b) == b;
    }
    cases.lower[i] = static_cast<char>(page.ToLower(b));
  }
  return cases;
}

// The same by character, for a UTF-8 dictionary; a malformed byte stays as it is.
ProseCases CharacterCases(std::string_view word) {
  ProseCases cases;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t start = i;
    const char32_t u = DecodeUtf8(word, i);
    if (u == kMalformedUtf8) {
      cases.lower.push_back(word[start]);
      continue;
    }
    const bool upper = PairedLowerCase(u) != u;
    if (start == 0) {
      cases.firstUpper = upper;
    } else {
      cases.restLower = cases.restLower && !upper;
      cases.restUpper = cases.restUpper && PairedUpperCase(u) == u;
    }
    AppendUtf8(PairedLowerCase(u), cases.lower);
  }
  return cases;
}

// form with its first letter in upper case.
std::string Capitalised(const CodePage& page, std::string form) {
  if (!page.isUtf8()) {
    form[0] = static_cast<char>(page.ToUpper(static_cast<unsigned char>(form[0])));
    return form;
  }
  std::size_t i = 0;
  const char32_t u = DecodeUtf8(form, i);
  if (u == kMalformedUtf8) return form;
  std::string capitalised;
  AppendUtf8(PairedUpperCase(u), capitalised);
  return capitalised.append(form, i);
}

// The case rule of prose, in exact lookups only: word as written; a Capitalised word, or one
// in capitals, as its entry in lower case; one in capitals also as its Capitalised entry.
bool ExistsInProse(const Dictionary& dictionary, std::string_view word) {
  if (ExistsAsWritten(dictionary, word)) return true;
  // A forbidden word (PDF beside pdf) stands for no other case form.
  if (ImageHoldsWord(CheckRulesOf(dictionary).forbidden, word)) return false;
  const CodePage& page = dictionary.codePage();
  const ProseCases cases = page.isUtf8() ? CharacterCases(word) : ByteCases(page, word);
  if (!cases.firstUpper) return false;
  if (!cases.restLower && !cases.restUpper) return false;  // a mixture: as written only
  const std::string& lower = cases.lower;
  if (lower.size() > kMaxWordBytes) return false;
  if (OtherCaseExists(dictionary, lower)) return true;
  if (cases.restLower) return false;  // Capitalised: its own entry was looked up first
  const auto capitalised = [&](const std::string& form) {
    return OtherCaseExists(dictionary, Capitalised(page, form));
  };
  if (capitalised(lower)) return true;
  if (WritesGreekCapitals(dictionary.languageTag()) &&
      GreekCapitalForms(page, lower, [&](const std::string& form) {
        return OtherCaseExists(dictionary, form) || capitalised(form);
      })) {
    return true;
  }
  return (CheckRulesOf(dictionary).options & kCheckSharpS) != 0 && word.size() > 1 &&
         SharpSForms(page, lower, [&](const std::string& form) {
           return OtherCaseExists(dictionary, form) || capitalised(form);
         });
}

}  // namespace

bool WordExists(const Dictionary& dictionary, std::string_view word, CaseMode mode) {
  if (word.empty() || word.size() > kMaxWordBytes) return false;
  const CheckRules& rules = CheckRulesOf(dictionary);
  if (!rules.ignored.empty() || !rules.conversions.empty()) {
    const std::string prepared = rules.Prepared(word);
    if (prepared.empty() || prepared.size() > kMaxWordBytes) return false;
    if (mode == CaseMode::kProseCase) return ExistsInProse(dictionary, prepared);
    return Exists(dictionary, prepared, mode);
  }
  if (mode == CaseMode::kProseCase) return ExistsInProse(dictionary, word);
  if (Exists(dictionary, word, mode)) return true;
  // Letters of either case: a Greek word in capitals also as the forms it stands for.
  if (mode != CaseMode::kEitherCase || !WritesGreekCapitals(dictionary.languageTag())) return false;
  const CodePage& page = dictionary.codePage();
  std::string lower(word);
  for (char& c : lower) {
    const auto b = static_cast<unsigned char>(c);
    if (page.ToUpper(b) != b) return false;  // only a word in capitals
    c = static_cast<char>(page.ToLower(b));
  }
  return GreekCapitalForms(page, lower, [&](const std::string& form) {
    return Exists(dictionary, form, CaseMode::kEitherCase);
  });
}

}  // namespace velk
