// A hunspell dictionary: the stems of its .dic with their flags, under the rules of its .aff,
// and every word form they give.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "builder/hunspell/affix_rules.h"
#include "builder/hunspell/form_expander.h"

namespace velk::hunspell {

struct Stem {
  std::u32string word;
  FlagSet flags;
};

class HunspellDictionary {
 public:
  // Reads the texts of an .aff and a .dic, called affName and dicName in messages. Returns
  // false with "NAME:LINE: REASON" in *error.
  static bool Load(std::string_view affText, const std::string& affName, std::string_view dicText,
                   const std::string& dicName, HunspellDictionary* dictionary, std::string* error);

  const AffixRules& rules() const { return rules_; }
  const std::vector<Stem>& stems() const { return stems_; }
  const std::unordered_set<std::u32string>& forbidden() const { return forbidden_; }

  // Hands every word form to sink, as OCONV writes it, but the forbidden words and those that
  // ICONV changes (which hunspell accepts in no spelling); a form may come more than once. progress
  // (when given) is called now and then with the number of stems done.
  void ExpandAll(FormSink& sink, ExpansionScope scope = {},
                 const std::function<void(std::size_t stemsDone)>& progress = nullptr) const;

 private:
  AffixRules rules_;
  std::vector<Stem> stems_;
  std::unordered_set<std::u32string> forbidden_;  // FORBIDDENWORD stems: no form may be one
};

}  // namespace velk::hunspell
