// Compound lookup: a depth-first search over the ways to split the word. Each part is found
// by one walk of its trie along the word, which gives every place where a part ends. The
// walk keeps the set of nodes the letters so far reach, so that either-case lookups stay
// linear; a budget bounds the search on words that split in very many ways.
#include "engine/compound_lookup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/check_rules.h"
#include "engine/compound_rules.h"
#include "engine/dictionary_image.h"

namespace velk {
namespace {

// Far more than any real word needs: each step is one part tried at one place.
constexpr long kStepsPerByte = 64;

struct PartEnd {
  std::size_t end;   // the part ends before this byte of the word
  bool extraLetter;  // the part is word[from, end) and one more of word[end]: its last letter
                     // was written once for two (SIMPLIFIEDTRIPLE)
};

class CompoundLookup {
 public:
  // fewest: whether to go on past the first split, for the one of fewest parts.
  CompoundLookup(const Dictionary& dictionary, std::string_view word, CompoundCase mode,
                 bool fewest)
      : rules_(CompoundRulesOf(dictionary)),
        stored_(ImageOf(dictionary)),
        forbidden_(CheckRulesOf(dictionary).forbidden),
        page_(dictionary.codePage()),
        word_(word),
        exactCase_(mode != CompoundCase::kEitherCase),
        wantsCapital_(mode == CompoundCase::kExactCase && rules_.forceCapital.rootBase != kNoNode &&
                      !dictionary.codePage().IsUpper(static_cast<unsigned char>(word[0]))),
        fewest_(fewest),
        stepsLeft_(kStepsPerByte * static_cast<long>(word.size())) {}

  // The parts of the split found (the fewest when asked for), 0 when the word is no compound.
  std::uint32_t Run() {
    if (!rules_.any() || word_.size() < 2 * std::size_t{rules_.minLetters}) return 0;
    if (ImageHoldsWord(forbidden_, word_)) return 0;
    for (const PartEnd& first : PartEnds(rules_.begin, 0)) {
      if (Rest(first.end, 1, 0, first.extraLetter)) break;
    }
    if (found_ == 0 && !rules_.patterns.empty()) {
      for (std::size_t r = 0; r < rules_.patterns.size() && found_ == 0; ++r) {
        if (PatternRest(r, 0, 0, 0, 0)) found_ = 2;
      }
    }
    return found_;
  }

 private:
  // With CHECKCOMPOUNDREP: whether one replacement at one place makes text (the word, or two
  // of its parts side by side) a stored word, which the writer more likely meant.
  bool ReplacementIsStored(std::string_view text) const {
    if ((rules_.options & kCompoundCheckReplacement) == 0) return false;
    for (const auto& [from, to] : rules_.replacements) {
      if (from.empty()) continue;
      for (std::size_t at = text.find(from); at != std::string_view::npos;
           at = text.find(from, at + 1)) {
        std::string replaced(text.substr(0, at));
        replaced.append(to).append(text.substr(at + from.size()));
        if (ImageHoldsWord(stored_, replaced)) return true;
      }
    }
    return false;
  }

  // Whether the joint at p is one of the forbidden ones (CHECKCOMPOUNDPATTERN).
  bool ForbiddenJoint(std::size_t p) const {
    const auto same = [&](std::size_t from, std::string_view text) {
      if (from + text.size() > word_.size()) return false;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (page_.ToLower(static_cast<unsigned char>(word_[from + i])) !=
            page_.ToLower(static_cast<unsigned char>(text[i]))) {
          return false;
        }
      }
      return true;
    };
    for (const auto& [end, start] : rules_.forbiddenJoints) {
      if (end.size() <= p && same(p - end.size(), end) && same(p, start)) return true;
    }
    return false;
  }

  // Steps the nodes of a trie on byte p of the word into *next. Returns whether one of the
  // transitions taken ends a word.
  bool Step(const DictionaryImage& trie, const std::vector<std::uint32_t>& nodes, std::size_t p,
            std::vector<std::uint32_t>* next) const {
    const auto typed = static_cast<unsigned char>(word_[p]);
    const unsigned char other = exactCase_ ? typed : page_.OtherCase(typed);
    bool ends = false;
    next->clear();
    for (const std::uint32_t base : nodes) {
      for (const unsigned char c : {typed, other}) {
        const Cell cell = Transition(trie.cells, trie.cellCount, base, c);
        if (cell == 0) continue;
        ends = ends || CellEndsWord(cell);
        if (CellChild(cell) != kNoNode) next->push_back(CellChild(cell));
        if (other == typed) break;
      }
    }
    if (next->size() > 1) {
      std::sort(next->begin(), next->end());
      next->erase(std::unique(next->begin(), next->end()), next->end());
    }
    return ends;
  }

  // Whether word[from, end of word) is a word of trie.
  bool WholeMatch(const DictionaryImage& trie, std::size_t from) const {
    std::vector<std::uint32_t> nodes{trie.rootBase}, next;
    for (std::size_t p = from; p < word_.size(); ++p) {
      const bool ends = Step(trie, nodes, p, &next);
      if (p + 1 == word_.size()) return ends;
      if (next.empty()) return false;
      nodes.swap(next);
    }
    return false;
  }

  // The places where a part of trie that starts at from ends, long enough and leaving enough
  // of the word for a last part, shortest first.
  std::vector<PartEnd> PartEnds(const DictionaryImage& trie, std::size_t from) const {
    std::vector<PartEnd> ends;
    std::vector<std::uint32_t> nodes{trie.rootBase}, next;
    const std::size_t min = rules_.minLetters;
    const bool simplified = (rules_.options & kCompoundSimplifiedTriple) != 0;
    for (std::size_t p = from; p + min < word_.size() + 1 && !nodes.empty(); ++p) {
      // hunspell asks as much of the rest as if the shared letter were not in it.
      if (simplified && p > from && p + 1 + min <= word_.size() && word_[p - 1] == word_[p] &&
          p + 1 - from >= min && Step(trie, nodes, p, &next)) {
        ends.push_back({p, true});
      }
      const bool ends1 = Step(trie, nodes, p, &next);
      if (ends1 && p + 1 - from >= min && p + 1 + min <= word_.size()) {
        ends.push_back({p + 1, false});
      }
      nodes.swap(next);
    }
    return ends;
  }

  // Whether the joint at p, between the part word[prevStart, p) and the part that starts at p
  // and ends at nextEnd, is allowed.
  bool JointAllowed(std::size_t prevStart, std::size_t p, std::size_t nextEnd,
                    bool extraLetter) const {
    const auto at = [&](std::size_t i) {
      return page_.ToLower(static_cast<unsigned char>(word_[i]));
    };
    if ((rules_.options & kCompoundCheckTriple) != 0 && !extraLetter && at(p - 1) == at(p) &&
        ((p >= 2 && at(p - 2) == at(p)) || (p + 1 < word_.size() && at(p + 1) == at(p)))) {
      return false;
    }
    if (ForbiddenJoint(p)) return false;
    if ((rules_.options & kCompoundCheckCase) != 0) {
      const auto before = static_cast<unsigned char>(word_[p - 1]);
      const auto after = static_cast<unsigned char>(word_[p]);
      if (before != '-' && after != '-' && (page_.IsUpper(before) || page_.IsUpper(after))) {
        return false;
      }
    }
    // hunspell compares the last part with the one before it only.
    if ((rules_.options & kCompoundCheckDuplicate) != 0 && !extraLetter &&
        nextEnd == word_.size() &&
        word_.substr(prevStart, p - prevStart) == word_.substr(p, nextEnd - p)) {
      return false;
    }
    return true;
  }

  // Whether the search is over: word[p, end of word) completes a compound whose parts so far
  // number parts, the last being word[prevStart, p) (plus one letter when extraLetter), and
  // no split of fewer parts is asked for; or the budget ran out.
  bool Rest(std::size_t p, std::uint32_t parts, std::size_t prevStart, bool extraLetter) {
    if (--stepsLeft_ < 0) return true;
    starts_.push_back(p);
    const bool over = RestFrom(p, parts, prevStart, extraLetter);
    starts_.pop_back();
    return over;
  }

  bool RestFrom(std::size_t p, std::uint32_t parts, std::size_t prevStart, bool extraLetter) {
    // A split of as many parts as one found already is no better.
    std::uint32_t max = rules_.maxParts;
    if (found_ != 0 && (max == 0 || found_ - 1 < max)) max = found_ - 1;
    if ((max == 0 || parts + 1 <= max) && JointAllowed(prevStart, p, word_.size(), extraLetter) &&
        WholeMatch(rules_.end, p) && !(wantsCapital_ && WholeMatch(rules_.forceCapital, p)) &&
        !PairIsReplacement()) {
      found_ = parts + 1;
      return !fewest_ || found_ == 2;
    }
    if (max != 0 && parts + 2 > max) return false;
    for (const PartEnd& next : PartEnds(rules_.middle, p)) {
      if (JointAllowed(prevStart, p, next.end, extraLetter) &&
          Rest(next.end, parts + 1, p, next.extraLetter)) {
        return true;
      }
    }
    return false;
  }

  // With CHECKCOMPOUNDREP, of a whole split (the parts after the first starting at starts_):
  // whether two of its parts side by side, or the whole word, are a replacement away from a
  // stored word. Asked only of a split that is whole, as the check costs a walk per
  // replacement.
  bool PairIsReplacement() {
    if ((rules_.options & kCompoundCheckReplacement) == 0) return false;
    for (std::size_t i = 0; i + 1 < starts_.size() + 1; ++i) {
      const std::size_t from = i == 0 ? 0 : starts_[i - 1];
      const std::size_t to = i + 1 < starts_.size() ? starts_[i + 1] : word_.size();
      if (from == 0 && to == word_.size()) continue;
      if (ReplacementIsStored(word_.substr(from, to - from))) return true;
    }
    return WholeIsReplacement();
  }

  // With CHECKCOMPOUNDREP: whether the whole word is a replacement away from a stored word;
  // asked once.
  bool WholeIsReplacement() {
    if ((rules_.options & kCompoundCheckReplacement) == 0) return false;
    if (wholeIsReplacement_ < 0) wholeIsReplacement_ = ReplacementIsStored(word_) ? 1 : 0;
    return wholeIsReplacement_ == 1;
  }

  // The places where a part of trie that starts at from ends (the word's end too), long
  // enough.
  std::vector<std::size_t> ClassEnds(const DictionaryImage& trie, std::size_t from) const {
    std::vector<std::size_t> ends;
    std::vector<std::uint32_t> nodes{trie.rootBase}, next;
    for (std::size_t p = from; p < word_.size() && !nodes.empty(); ++p) {
      if (Step(trie, nodes, p, &next) && p + 1 - from >= rules_.minLetters) ends.push_back(p + 1);
      nodes.swap(next);
    }
    return ends;
  }

  // Whether word[p, end of word) completes a compound by the r-th rule (COMPOUNDRULE) from
  // its e-th element on, parts (0, 1, or 2 for two or more) parts being behind, the last of
  // them word[prevStart, p). Its joints are bound as the other compounds' are.
  bool PatternRest(std::size_t r, std::size_t e, std::size_t p, int parts, std::size_t prevStart) {
    if (--stepsLeft_ < 0) return false;
    const std::string_view pattern = rules_.patterns[r];
    if (p == word_.size()) {
      for (std::size_t i = e; i < pattern.size(); i += 2) {
        if (pattern[i + 1] == 0) return false;
      }
      return parts == 2 && !WholeIsReplacement();
    }
    if (e == pattern.size()) return false;
    const auto k = static_cast<unsigned char>(pattern[e]);
    const char quantifier = pattern[e + 1];
    if (quantifier != 0 && PatternRest(r, e + 2, p, parts, prevStart)) return true;  // none
    if (k >= rules_.ruleClasses.size()) return false;
    for (const std::size_t end : ClassEnds(rules_.ruleClasses[k], p)) {
      if (parts > 0 && !JointAllowed(prevStart, p, end, false)) continue;
      const int after = parts < 2 ? parts + 1 : 2;
      if (PatternRest(r, e + 2, end, after, p)) return true;
      if (quantifier == '*' && PatternRest(r, e, end, after, p)) return true;
    }
    return false;
  }

  const CompoundRules& rules_;
  const DictionaryImage& stored_;     // the dictionary's words
  const DictionaryImage& forbidden_;  // words that are no compound
  const CodePage& page_;              // the dictionary's, for letter cases
  std::string_view word_;
  bool exactCase_;
  // Whether a last part of FORCEUCASE ends no compound: the word as written has a lower-case
  // first letter.
  bool wantsCapital_;
  bool fewest_;                      // whether to look for the split of fewest parts
  long stepsLeft_;                   // the search's budget
  std::vector<std::size_t> starts_;  // where each part after the first starts, on the path
  int wholeIsReplacement_ = -1;      // WholeIsReplacement's answer, -1 before it is asked
  std::uint32_t found_ = 0;          // the parts of the best split so far, 0 before one
};

}  // namespace

bool IsCompound(const Dictionary& dictionary, std::string_view word, CompoundCase mode) {
  return !word.empty() && CompoundLookup(dictionary, word, mode, false).Run() != 0;
}

std::uint32_t FewestCompoundParts(const Dictionary& dictionary, std::string_view word,
                                  CompoundCase mode) {
  return word.empty() ? 0 : CompoundLookup(dictionary, word, mode, true).Run();
}

}  // namespace velk
