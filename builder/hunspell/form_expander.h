// Expands one stem of a hunspell dictionary into the word forms its affix flags give, the
// forms that hunspell accepts without compounding: the stem itself, its prefixed and
// suffixed forms, suffixes on suffixes (continuation classes) and the cross products of
// prefixes and suffixes, with NEEDAFFIX, ONLYINCOMPOUND and CIRCUMFIX as hunspell reads them.
#pragma once

#include <string>
#include <string_view>

#include "builder/hunspell/affix_rules.h"

namespace velk::hunspell {

class FormSink {
 public:
  virtual ~FormSink() = default;
  virtual void Add(std::u32string_view form) = 0;
  // Whether the sink wants no more forms: the expansion of a dictionary stops at the next stem.
  virtual bool Full() const { return false; }
};

// Which forms to make. A language whose forms outgrow a dictionary file keeps the stems
// with their suffixes and leaves out the rest.
struct ExpansionScope {
  bool prefixes = true;        // forms with a prefix
  bool secondSuffixes = true;  // forms with a suffix on a suffix
};

class FormExpander {
 public:
  explicit FormExpander(const AffixRules& rules, ExpansionScope scope = {})
      : rules_(rules), scope_(scope) {}

  // Hands every form of stem to sink; a form may come more than once.
  void Expand(std::u32string_view stem, const FlagSet& flags, FormSink& sink);

  // Whether an affix entry applies to word, and the word it makes.
  bool SuffixApplies(const AffixEntry& entry, std::u32string_view word) const;
  bool PrefixApplies(const AffixEntry& entry, std::u32string_view word) const;
  static void ApplySuffix(const AffixEntry& entry, std::u32string_view word, std::u32string* out);
  static void ApplyPrefix(const AffixEntry& entry, std::u32string_view word, std::u32string* out);

 private:
  // The suffixed forms of form1 = entry applied to the stem: the second suffixes of its
  // continuation, each with the prefixes allowed.
  void SuffixChains(std::u32string_view stem, const FlagSet& flags, FormSink& sink);
  void CrossProducts(std::u32string_view stem, const FlagSet& flags, FormSink& sink);
  void PrefixOn(const AffixEntry& prefix, const std::u32string& form, FormSink& sink);

  const AffixRules& rules_;
  ExpansionScope scope_;
  std::u32string first_, second_, prefixed_;  // scratch, kept to spare allocations
};

}  // namespace velk::hunspell
