#include "builder/hunspell/form_estimate.h"

#include <algorithm>

namespace velk::hunspell {
namespace {

class FormCount : public FormSink {
 public:
  void Add(std::u32string_view) override { ++forms; }
  double forms = 0;
};

double ClassSize(const std::vector<AffixClass>& classes, std::uint32_t c) {
  return static_cast<double>(classes[c].entries.size());
}

// At most how many forms the stem's flags could give under scope, whatever the conditions.
double FormBound(const AffixRules& rules, const FlagSet& flags, ExpansionScope scope) {
  double suffixed = 1, prefixes = 0;
  for (const Flag flag : flags) {
    if (auto it = rules.prefixByFlag.find(flag); it != rules.prefixByFlag.end()) {
      prefixes += ClassSize(rules.prefixes, it->second);
    }
    const auto found = rules.suffixByFlag.find(flag);
    if (found == rules.suffixByFlag.end()) continue;
    for (const AffixEntry& suffix : rules.suffixes[found->second].entries) {
      double seconds = 0, morePrefixes = 0;
      for (const std::uint32_t next : suffix.suffixClasses) {
        seconds += ClassSize(rules.suffixes, next);
      }
      for (const std::uint32_t c : suffix.prefixClasses) {
        morePrefixes += ClassSize(rules.prefixes, c);
      }
      suffixed +=
          (1 + (scope.secondSuffixes ? seconds : 0)) * (1 + (scope.prefixes ? morePrefixes : 0));
    }
  }
  return suffixed * (1 + (scope.prefixes ? prefixes : 0));
}

}  // namespace

double EstimateForms(const HunspellDictionary& dictionary, ExpansionScope scope,
                     std::size_t sampleSize) {
  const std::vector<Stem>& stems = dictionary.stems();
  if (stems.empty()) return 0;
  const std::size_t step =
      std::max<std::size_t>(1, stems.size() / std::max<std::size_t>(1, sampleSize));
  FormExpander expander(dictionary.rules(), scope);
  FormCount count;
  std::size_t sampled = 0;
  double bounded = 0;  // the bounds of the stems not expanded
  for (std::size_t i = 0; i < stems.size(); i += step, ++sampled) {
    const double bound = FormBound(dictionary.rules(), stems[i].flags, scope);
    if (bound > kHugeStem) {
      bounded += bound;
    } else {
      expander.Expand(stems[i].word, stems[i].flags, count);
    }
  }
  return (count.forms + bounded) * static_cast<double>(stems.size()) / static_cast<double>(sampled);
}

}  // namespace velk::hunspell
