#include "builder/hunspell/compound_parts.h"

#include <algorithm>
#include <array>
#include <memory>

#include "builder/cell_packing.h"
#include "builder/hunspell/form_expander.h"
#include "builder/hunspell/written_form.h"
#include "builder/sorted_runs.h"
#include "builder/word_graph.h"
#include "engine/compound_rules.h"

namespace velk::hunspell {
namespace {

// The affixes that made a form, when they carry what compounding looks at.
struct Affixes {
  const AffixEntry* prefix = nullptr;
  const AffixEntry* suffix = nullptr;
};

// Sorts each form into the roles that the flags of its stem and of its affixes give it.
class PartCollector {
 public:
  PartCollector(const AffixRules& rules, const CodePage& codePage, std::size_t formsPerRun)
      : rules_(rules),
        options_(rules.compounding),
        codePage_(codePage),
        parts_{SortedRuns(formsPerRun), SortedRuns(formsPerRun), SortedRuns(formsPerRun),
               SortedRuns(formsPerRun)} {}

  void Add(std::u32string_view form, const FlagSet& stemFlags, Affixes affixes) {
    const auto has = [&](const std::optional<Flag>& flag) {
      return HasFlag(stemFlags, flag) ||
             (affixes.prefix != nullptr && HasFlag(affixes.prefix->continuation, flag)) ||
             (affixes.suffix != nullptr && HasFlag(affixes.suffix->continuation, flag));
    };
    const auto permits = [&](const AffixEntry* affix) {
      return affix == nullptr || HasFlag(affix->continuation, options_.permit);
    };
    // hunspell reads COMPOUNDFORBIDFLAG on the parts before the last, and takes a form
    // with an ONLYINCOMPOUND affix (a linking element) only there too.
    bool inner = true, last = true;
    for (const AffixEntry* affix : {affixes.prefix, affixes.suffix}) {
      if (affix == nullptr) continue;
      if (affix->needsAffix) return;
      inner = inner && !HasFlag(affix->continuation, options_.forbid);
      last = last && !affix->onlyInCompound;
    }
    const bool anywhere = has(options_.flag);
    const bool begin = inner && (anywhere || has(options_.begin)) && permits(affixes.suffix);
    const bool middle = inner && ((anywhere && permits(affixes.suffix)) || has(options_.middle));
    const bool end = last && (anywhere || has(options_.end)) && permits(affixes.prefix);
    const bool forceCapital = end && has(options_.forceCapital);
    if (!begin && !middle && !end) return;
    std::string bytes;
    const int count = TypedSpellings(rules_, form, &spellings_);
    for (int i = 0; i < count; ++i) {
      if (!EncodeForm(codePage_, spellings_[i], &bytes)) continue;
      if (begin) parts_[0].Add(bytes);
      if (middle) parts_[1].Add(bytes);
      if (end) parts_[2].Add(bytes);
      if (forceCapital) parts_[3].Add(bytes);
    }
  }

  // The forms of a role, in code-page bytes.
  SortedRuns& Parts(int role) { return parts_[role]; }

 private:
  const AffixRules& rules_;
  const CompoundOptions& options_;
  const CodePage& codePage_;
  std::array<std::u32string, 2> spellings_;  // scratch, kept to spare allocations
  // begin, middle, end (millions in some languages), and the ends forcing a capital
  std::array<SortedRuns, 4> parts_;
};

// Hands every form of a stem that compounding may use to collector: the stem, one prefix,
// one suffix, and a cross-product pair (suffixes on suffixes make no parts here).
class PartExpander {
 public:
  PartExpander(const AffixRules& rules, PartCollector& collector)
      : rules_(rules), expander_(rules), collector_(collector) {}

  void Expand(const Stem& stem) {
    if (!HasFlag(stem.flags, rules_.needAffix)) collector_.Add(stem.word, stem.flags, {});
    for (const Flag flag : stem.flags) {
      if (const auto it = rules_.suffixByFlag.find(flag); it != rules_.suffixByFlag.end()) {
        Suffixes(stem, rules_.suffixes[it->second]);
      }
      if (const auto it = rules_.prefixByFlag.find(flag); it != rules_.prefixByFlag.end()) {
        for (const AffixEntry& prefix : rules_.prefixes[it->second].entries) {
          if (prefix.circumfix || !expander_.PrefixApplies(prefix, stem.word)) continue;
          FormExpander::ApplyPrefix(prefix, stem.word, &prefixed_);
          collector_.Add(prefixed_, stem.flags, {&prefix, nullptr});
        }
      }
    }
  }

 private:
  void Suffixes(const Stem& stem, const AffixClass& suffixClass) {
    for (const AffixEntry& suffix : suffixClass.entries) {
      if (!expander_.SuffixApplies(suffix, stem.word)) continue;
      FormExpander::ApplySuffix(suffix, stem.word, &suffixed_);
      if (!suffix.circumfix) collector_.Add(suffixed_, stem.flags, {nullptr, &suffix});
      if (suffixClass.crossProduct) CrossProducts(stem, suffix);
    }
  }

  void CrossProducts(const Stem& stem, const AffixEntry& suffix) {
    for (const Flag flag : stem.flags) {
      const auto it = rules_.prefixByFlag.find(flag);
      if (it == rules_.prefixByFlag.end() || !rules_.prefixes[it->second].crossProduct) continue;
      for (const AffixEntry& prefix : rules_.prefixes[it->second].entries) {
        if (prefix.circumfix != suffix.circumfix || !expander_.PrefixApplies(prefix, suffixed_)) {
          continue;
        }
        FormExpander::ApplyPrefix(prefix, suffixed_, &prefixed_);
        collector_.Add(prefixed_, stem.flags, {&prefix, &suffix});
      }
    }
  }

  const AffixRules& rules_;
  FormExpander expander_;  // for the affixes' conditions
  PartCollector& collector_;
  std::u32string suffixed_, prefixed_;  // scratch, kept to spare allocations
};

// The joints' strings of the .aff as bytes of codePage: a pair that it cannot hold, or whose
// string is longer than the field holds, is left out.
CompoundJoints JointsOf(const AffixRules& rules, const CodePage& codePage) {
  CompoundJoints joints;
  const auto encoded = [&](const std::vector<std::pair<std::u32string, std::u32string>>& from,
                           std::vector<std::pair<std::string, std::string>>* to) {
    for (const auto& [first, second] : from) {
      std::pair<std::string, std::string> bytes;
      if ((first.empty() || EncodeForm(codePage, first, &bytes.first)) &&
          (second.empty() || EncodeForm(codePage, second, &bytes.second)) &&
          bytes.first.size() <= 255 && bytes.second.size() <= 255) {
        to->push_back(std::move(bytes));
      }
    }
  };
  encoded(rules.compounding.forbiddenJoints, &joints.forbidden);
  if (rules.compounding.checkReplacement) encoded(rules.replacements, &joints.replacements);
  return joints;
}

// The stems of each flag that the COMPOUNDRULE lines name, by class (the flags in the order
// the rules first name them), and the rules as the field holds them. hunspell takes the stems
// alone as the parts of such compounds.
class RuleClasses {
 public:
  RuleClasses(const AffixRules& rules, const CodePage& codePage, std::size_t formsPerRun)
      : rules_(rules), codePage_(codePage) {
    for (const auto& rule : rules.compounding.rules) {
      std::string pattern;
      for (const CompoundOptions::RuleElement& element : rule) {
        std::size_t k = 0;
        while (k < flags_.size() && flags_[k] != element.flag) ++k;
        if (k == flags_.size()) {
          if (k == kMaxRuleClasses) break;
          flags_.push_back(element.flag);
          stems_.push_back(std::make_unique<SortedRuns>(formsPerRun));
        }
        pattern.push_back(static_cast<char>(k));
        pattern.push_back(element.quantifier);
      }
      if (pattern.size() == 2 * rule.size()) patterns_.push_back(std::move(pattern));
    }
  }

  void Add(const Stem& stem) {
    std::string bytes;
    for (std::size_t k = 0; k < flags_.size(); ++k) {
      if (!HasFlag(stem.flags, flags_[k])) continue;
      const int count = TypedSpellings(rules_, stem.word, &spellings_);
      for (int i = 0; i < count; ++i) {
        if (EncodeForm(codePage_, spellings_[i], &bytes)) stems_[k]->Add(bytes);
      }
    }
  }

  std::size_t count() const { return flags_.size(); }
  SortedRuns& Stems(std::size_t k) { return *stems_[k]; }
  std::vector<std::string>& patterns() { return patterns_; }

 private:
  const AffixRules& rules_;
  const CodePage& codePage_;
  std::vector<Flag> flags_;
  std::vector<std::string> patterns_;
  std::vector<std::unique_ptr<SortedRuns>> stems_;  // by class
  std::array<std::u32string, 2> spellings_;
};

bool PackTrie(SortedRuns& parts, std::size_t formsPerRun, CompoundRole role,
              std::vector<CompoundTrie>* tries, std::size_t* count, std::string* error) {
  WordGraphBuilder graph(std::min(parts.added(), formsPerRun));
  if (!parts.Merge(&graph, count, error)) return false;
  if (*count == 0) return true;
  PackedCells packed;
  if (!PackCells(graph.Finish(), &packed, error)) return false;
  tries->push_back({role, std::move(packed.cells), packed.rootBase});
  return true;
}

}  // namespace

bool AppendCompoundParts(const HunspellDictionary& dictionary, const CodePage& codePage,
                         std::size_t formsPerRun, std::vector<std::uint32_t>* field,
                         CompoundPartCounts* counts, std::string* error) {
  *counts = CompoundPartCounts();
  const AffixRules& rules = dictionary.rules();
  if (!rules.compounding.any()) return true;
  PartCollector collector(rules, codePage, formsPerRun);
  PartExpander expander(rules, collector);
  RuleClasses classes(rules, codePage, formsPerRun);
  for (const Stem& stem : dictionary.stems()) {
    expander.Expand(stem);
    classes.Add(stem);
  }

  std::vector<CompoundTrie> tries;
  std::size_t forceCapital = 0;
  if (!PackTrie(collector.Parts(0), formsPerRun, CompoundRole::kBegin, &tries, &counts->begin,
                error) ||
      !PackTrie(collector.Parts(1), formsPerRun, CompoundRole::kMiddle, &tries, &counts->middle,
                error) ||
      !PackTrie(collector.Parts(2), formsPerRun, CompoundRole::kEnd, &tries, &counts->end, error) ||
      !PackTrie(collector.Parts(3), formsPerRun, CompoundRole::kForceCapital, &tries, &forceCapital,
                error)) {
    return false;
  }
  for (std::size_t k = 0; k < classes.count(); ++k) {
    std::size_t stems = 0;
    const auto role =
        static_cast<CompoundRole>(static_cast<std::uint32_t>(CompoundRole::kRuleClass) + k);
    if (!PackTrie(classes.Stems(k), formsPerRun, role, &tries, &stems, error)) return false;
  }
  CompoundJoints joints = JointsOf(rules, codePage);
  joints.patterns = std::move(classes.patterns());
  // Nothing can be compounded.
  if ((counts->begin == 0 || counts->end == 0) && joints.patterns.empty()) return true;
  const CompoundOptions& o = rules.compounding;
  const std::uint32_t options = (o.checkDuplicate ? kCompoundCheckDuplicate : 0) |
                                (o.checkCase ? kCompoundCheckCase : 0) |
                                (o.checkTriple ? kCompoundCheckTriple : 0) |
                                (o.simplifiedTriple ? kCompoundSimplifiedTriple : 0) |
                                (o.checkReplacement ? kCompoundCheckReplacement : 0);
  AppendCompoundField(o.minLetters, o.maxParts, options, tries, joints, field);
  return true;
}

}  // namespace velk::hunspell
