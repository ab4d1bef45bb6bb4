// Compound corrections by trying every edit: a compound lookup costs a few walks along the
// word, so the thousand or so edits of a long word cost about a millisecond. Only a misspelt
// word gets here.
#include "engine/compound_corrections.h"

#include <string>
#include <vector>

#include "engine/compound_lookup.h"
#include "engine/compound_rules.h"
#include "engine/dictionary_labels.h"

namespace velk {
namespace {

// The letters an edit may put in: the dictionary's labels in lower case, each once.
std::string EditLetters(const Dictionary& dictionary) {
  const CodePage& page = dictionary.codePage();
  const DictionaryLabels& labels = LabelsOf(dictionary);
  BitSet<256> seen;
  std::string letters;
  for (int i = 0; i < labels.count; ++i) {
    const unsigned char lower = page.ToLower(labels.bytes[i]);
    if (!seen.Has(lower)) {
      seen.Set(lower);
      letters.push_back(static_cast<char>(lower));
    }
  }
  return letters;
}

// Calls tried on each word one edit from word: substitutions, deletions, insertions of a
// letter of letters, and swaps of neighbours. Stops when tried returns false.
template <typename Tried>
void ForEachEdit(std::string_view word, std::string_view letters, Tried tried) {
  std::string edit(word);
  for (std::size_t i = 0; i + 1 < word.size(); ++i) {
    if (word[i] == word[i + 1]) continue;
    std::swap(edit[i], edit[i + 1]);
    if (!tried(edit)) return;
    std::swap(edit[i], edit[i + 1]);
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    for (const char c : letters) {
      if (c == word[i]) continue;
      edit[i] = c;
      if (!tried(edit)) return;
    }
    edit[i] = word[i];
  }
  for (std::size_t i = 0; i < word.size(); ++i) {
    edit.erase(i, 1);
    if (!tried(edit)) return;
    edit.insert(i, 1, word[i]);
  }
  for (std::size_t i = 0; i <= word.size(); ++i) {
    edit.insert(i, 1, '\0');
    for (const char c : letters) {
      edit[i] = c;
      if (!tried(edit)) return;
    }
    edit.erase(i, 1);
  }
}

// The form in which a compound that matches in either case stands: in lower case, else
// Capitalised (its first part so, or its last asking for a capital); empty when neither (a
// part that keeps capitals inside the word).
std::string FormOfCompound(const Dictionary& dictionary, std::string_view compound) {
  const CodePage& page = dictionary.codePage();
  std::string form(compound);
  for (char& c : form) c = static_cast<char>(page.ToLower(static_cast<unsigned char>(c)));
  if (IsCompound(dictionary, form, CompoundCase::kExactCase)) return form;
  const bool capitalAsked = IsCompound(dictionary, form, CompoundCase::kExactCapitalWritten);
  form[0] = static_cast<char>(page.ToUpper(static_cast<unsigned char>(form[0])));
  if (capitalAsked || IsCompound(dictionary, form, CompoundCase::kExactCase)) return form;
  return {};
}

}  // namespace

void AddCompoundCorrections(const Dictionary& dictionary, std::string_view word, ResultSink& sink,
                            std::stop_token stop) {
  if (!CompoundRulesOf(dictionary).any() || word.empty() ||
      word.size() >= static_cast<std::size_t>(kMaxWordBytes)) {
    return;
  }
  // The word itself may be a compound in another letter case.
  if (!AddIfCompound(dictionary, word, 0, sink)) return;
  const std::string letters = EditLetters(dictionary);
  ForEachEdit(word, letters, [&](const std::string& edit) {
    return !stop.stop_requested() && AddIfCompound(dictionary, edit, 1, sink);
  });
}

bool AddIfCompound(const Dictionary& dictionary, std::string_view word, int distance,
                   ResultSink& sink) {
  if (word.empty() || !IsCompound(dictionary, word, CompoundCase::kEitherCase)) return true;
  const std::string form = FormOfCompound(dictionary, word);
  return form.empty() || sink.AddSuggestion(form, distance);
}

}  // namespace velk
