#include "builder/hunspell/form_expander.h"

#include <algorithm>

namespace velk::hunspell {
namespace {

// A prefix and a suffix on one stem, as hunspell accepts them together: neither only in
// compounds, both or neither a circumfix, and not both waiting for a further affix.
bool PairAllowed(const AffixEntry& prefix, const AffixEntry& suffix) {
  return !prefix.onlyInCompound && !suffix.onlyInCompound && prefix.circumfix == suffix.circumfix &&
         !(prefix.needsAffix && suffix.needsAffix);
}

// A second suffix: none that is only for compounds or waits for yet another affix. A
// circumfix mark on it asks for no prefix: hunspell pairs circumfixes on the first suffix.
bool SecondSuffixAllowed(const AffixEntry& suffix) {
  return !suffix.onlyInCompound && !suffix.needsAffix;
}

}  // namespace

bool FormExpander::SuffixApplies(const AffixEntry& entry, std::u32string_view word) const {
  if (word.size() < entry.strip.size() ||
      (word.size() == entry.strip.size() && (!rules_.fullStrip || entry.add.empty()))) {
    return false;
  }
  return word.ends_with(entry.strip) && entry.condition.MatchesEnd(word);
}

bool FormExpander::PrefixApplies(const AffixEntry& entry, std::u32string_view word) const {
  if (word.size() < entry.strip.size() ||
      (word.size() == entry.strip.size() && (!rules_.fullStrip || entry.add.empty()))) {
    return false;
  }
  return word.starts_with(entry.strip) && entry.condition.MatchesStart(word);
}

void FormExpander::ApplySuffix(const AffixEntry& entry, std::u32string_view word,
                               std::u32string* out) {
  out->assign(word.substr(0, word.size() - entry.strip.size()));
  out->append(entry.add);
}

void FormExpander::ApplyPrefix(const AffixEntry& entry, std::u32string_view word,
                               std::u32string* out) {
  out->assign(entry.add);
  out->append(word.substr(entry.strip.size()));
}

void FormExpander::Expand(std::u32string_view stem, const FlagSet& flags, FormSink& sink) {
  // hunspell takes no form of a stem that is only a part of compounds
  if (HasFlag(flags, rules_.onlyInCompound)) return;
  if (!HasFlag(flags, rules_.needAffix)) sink.Add(stem);
  SuffixChains(stem, flags, sink);
  if (!scope_.prefixes) return;
  for (const Flag flag : flags) {
    const auto found = rules_.prefixByFlag.find(flag);
    if (found == rules_.prefixByFlag.end()) continue;
    for (const AffixEntry& prefix : rules_.prefixes[found->second].entries) {
      if (prefix.needsAffix || prefix.onlyInCompound || prefix.circumfix) continue;
      if (!PrefixApplies(prefix, stem)) continue;
      ApplyPrefix(prefix, stem, &prefixed_);
      sink.Add(prefixed_);
    }
  }
  CrossProducts(stem, flags, sink);
}

void FormExpander::SuffixChains(std::u32string_view stem, const FlagSet& flags, FormSink& sink) {
  for (const Flag flag : flags) {
    const auto found = rules_.suffixByFlag.find(flag);
    if (found == rules_.suffixByFlag.end()) continue;
    for (const AffixEntry& suffix : rules_.suffixes[found->second].entries) {
      if (suffix.onlyInCompound || suffix.circumfix || !SuffixApplies(suffix, stem)) continue;
      ApplySuffix(suffix, stem, &first_);
      if (!suffix.needsAffix) sink.Add(first_);
      if (!scope_.secondSuffixes) continue;
      for (const std::uint32_t next : suffix.suffixClasses) {
        for (const AffixEntry& second : rules_.suffixes[next].entries) {
          if (!SecondSuffixAllowed(second) || !SuffixApplies(second, first_)) continue;
          ApplySuffix(second, first_, &second_);
          sink.Add(second_);
          // A prefix that the second suffix allows needs no flag of the stem.
          if (!scope_.prefixes || !rules_.suffixes[next].crossProduct) continue;
          for (const std::uint32_t c : second.prefixClasses) {
            if (!rules_.prefixes[c].crossProduct) continue;
            for (const AffixEntry& prefix : rules_.prefixes[c].entries) {
              if (!prefix.onlyInCompound) PrefixOn(prefix, second_, sink);
            }
          }
        }
      }
    }
  }
}

void FormExpander::PrefixOn(const AffixEntry& prefix, const std::u32string& form, FormSink& sink) {
  if (!PrefixApplies(prefix, form)) return;
  ApplyPrefix(prefix, form, &prefixed_);
  sink.Add(prefixed_);
}

void FormExpander::CrossProducts(std::u32string_view stem, const FlagSet& flags, FormSink& sink) {
  std::vector<std::uint32_t> stemPrefixes;
  for (const Flag flag : flags) {
    if (auto it = rules_.prefixByFlag.find(flag); it != rules_.prefixByFlag.end()) {
      if (rules_.prefixes[it->second].crossProduct) stemPrefixes.push_back(it->second);
    }
  }
  std::vector<std::uint32_t> prefixClasses;
  // Suffixes of the stem's classes, under the stem's prefixes and those the suffix allows.
  for (const Flag flag : flags) {
    const auto found = rules_.suffixByFlag.find(flag);
    if (found == rules_.suffixByFlag.end() || !rules_.suffixes[found->second].crossProduct) {
      continue;
    }
    for (const AffixEntry& suffix : rules_.suffixes[found->second].entries) {
      if (suffix.onlyInCompound || !SuffixApplies(suffix, stem)) continue;
      prefixClasses = stemPrefixes;
      for (const std::uint32_t c : suffix.prefixClasses) {
        if (rules_.prefixes[c].crossProduct &&
            std::ranges::find(prefixClasses, c) == prefixClasses.end()) {
          prefixClasses.push_back(c);
        }
      }
      if (prefixClasses.empty()) continue;
      ApplySuffix(suffix, stem, &first_);
      for (const std::uint32_t c : prefixClasses) {
        for (const AffixEntry& prefix : rules_.prefixes[c].entries) {
          if (prefix.onlyInCompound || prefix.circumfix != suffix.circumfix) continue;
          if (!prefix.needsAffix || !suffix.needsAffix) PrefixOn(prefix, first_, sink);
          if (!scope_.secondSuffixes) continue;
          for (const std::uint32_t next : suffix.suffixClasses) {
            if (!rules_.suffixes[next].crossProduct) continue;
            for (const AffixEntry& second : rules_.suffixes[next].entries) {
              if (!SecondSuffixAllowed(second) || !SuffixApplies(second, first_)) continue;
              ApplySuffix(second, first_, &second_);
              PrefixOn(prefix, second_, sink);
            }
          }
        }
      }
    }
  }
  // Suffixes that only a prefix's continuation allows.
  for (const std::uint32_t c : stemPrefixes) {
    for (const AffixEntry& prefix : rules_.prefixes[c].entries) {
      for (const std::uint32_t s : prefix.suffixClasses) {
        const AffixClass& suffixClass = rules_.suffixes[s];
        if (!suffixClass.crossProduct || HasFlag(flags, suffixClass.flag)) continue;
        for (const AffixEntry& suffix : suffixClass.entries) {
          if (!PairAllowed(prefix, suffix) || !SuffixApplies(suffix, stem)) continue;
          ApplySuffix(suffix, stem, &first_);
          PrefixOn(prefix, first_, sink);
        }
      }
    }
  }
}

}  // namespace velk::hunspell
