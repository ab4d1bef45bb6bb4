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
  // Reads the texts of an .aff and a .dic, called affName and dicName in messages, as
  // hunspell does: a line it cannot use is skipped and noted in skipped(); comments and
  // morphology without a word are no stems. Returns false with "NAME:LINE: REASON" in *error
  // when the .aff cannot be read at all (see ParseAffixFile).
  static bool Load(std::string_view affText, const std::string& affName, std::string_view dicText,
                   const std::string& dicName, HunspellDictionary* dictionary, std::string* error);

  const AffixRules& rules() const { return rules_; }
  const std::vector<Stem>& stems() const { return stems_; }
  const std::unordered_set<std::u32string>& forbidden() const { return forbidden_; }
  const SkippedLines& skipped() const { return skipped_; }

  // Hands every word form to sink, as OCONV writes it, but the forbidden words and those that
  // ICONV changes (which hunspell accepts in no spelling); a form may come more than once. progress
  // (when given) is called now and then with the number of stems done.
  // Stops at the first stem after sink is full.
  void ExpandAll(FormSink& sink, ExpansionScope scope = {},
                 const std::function<void(std::size_t stemsDone)>& progress = nullptr) const;
  // Hands sink the stems that are words by themselves, a subset of what ExpandAll gives.
  void StemForms(FormSink& sink) const;

 private:
  void ReadStem(std::string_view line, const std::string& dicName, std::size_t lineNumber);

  AffixRules rules_;
  SkippedLines skipped_;
  std::vector<Stem> stems_;
  std::unordered_set<std::u32string> forbidden_;  // FORBIDDENWORD stems: no form may be one
};

}  // namespace velk::hunspell
