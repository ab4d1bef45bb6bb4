#include "builder/hunspell/check_rules_field.h"

#include <array>

#include "builder/cell_packing.h"
#include "builder/hunspell/form_expander.h"
#include "builder/hunspell/written_form.h"
#include "builder/word_graph.h"
#include "builder/word_sort.h"
#include "engine/check_rules.h"

namespace velk::hunspell {
namespace {

// Keeps the forms, as typed and in the code page.
class FormBytes : public FormSink {
 public:
  FormBytes(const AffixRules& rules, const CodePage& codePage)
      : rules_(rules), codePage_(codePage) {}

  void Add(std::u32string_view form) override {
    std::array<std::u32string, 2> spellings;
    const int count = TypedSpellings(rules_, form, &spellings);
    for (int i = 0; i < count; ++i) {
      if (std::string bytes; EncodeForm(codePage_, spellings[i], &bytes)) words.push_back(bytes);
    }
  }

  std::vector<std::string> words;

 private:
  const AffixRules& rules_;
  const CodePage& codePage_;
};

bool Pack(const std::vector<std::string>& words, PackedTrie* trie, std::string* error) {
  if (words.empty()) return true;
  PackedCells packed;
  if (!PackCells(BuildWordGraph(SortedDistinctWords(words)), &packed, error)) return false;
  *trie = {std::move(packed.cells), packed.rootBase};
  return true;
}

}  // namespace

bool AppendCheckRules(const HunspellDictionary& dictionary, const CodePage& codePage,
                      std::vector<std::uint32_t>* field, std::string* error) {
  const AffixRules& rules = dictionary.rules();
  FormBytes keepCase(rules, codePage);
  if (rules.keepCase) {
    FormExpander expander(rules);
    for (const Stem& stem : dictionary.stems()) {
      if (HasFlag(stem.flags, rules.keepCase)) expander.Expand(stem.word, stem.flags, keepCase);
    }
  }
  std::string ignored;
  for (const char32_t c : rules.ignored) {
    if (std::string byte; EncodeForm(codePage, {&c, 1}, &byte)) ignored += byte;
  }
  std::vector<std::pair<std::string, std::string>> conversions;
  for (const auto& [pattern, replacement] : rules.inputConversions) {
    if (Convert(rules.outputConversions, replacement) == pattern) continue;
    std::pair<std::string, std::string> bytes;
    if (EncodeForm(codePage, pattern, &bytes.first) &&
        (replacement.empty() || EncodeForm(codePage, replacement, &bytes.second))) {
      conversions.push_back(std::move(bytes));
    }
  }
  FormBytes forbidden(rules, codePage);
  for (const std::u32string& word : dictionary.forbidden()) forbidden.Add(word);
  const std::uint32_t options = rules.checkSharps ? kCheckSharpS : 0;
  if (options == 0 && keepCase.words.empty() && forbidden.words.empty() && ignored.empty() &&
      conversions.empty()) {
    return true;
  }
  PackedTrie keepCaseTrie, forbiddenTrie;
  if (!Pack(keepCase.words, &keepCaseTrie, error) ||
      !Pack(forbidden.words, &forbiddenTrie, error)) {
    return false;
  }
  AppendCheckRulesField(options, keepCaseTrie, forbiddenTrie, ignored, conversions, field);
  return true;
}

}  // namespace velk::hunspell
