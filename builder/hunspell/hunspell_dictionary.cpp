#include "builder/hunspell/hunspell_dictionary.h"

#include "builder/hunspell/written_form.h"

namespace velk::hunspell {
namespace {

// Where the word and its flags end and the morphological fields begin: at the first TAB, or
// at a space before a field such as " po:noun", as hunspell reads a .dic line.
std::size_t MorphologyStart(std::string_view line) {
  std::size_t end = line.find('\t');
  for (std::size_t colon = line.find(':'); colon != std::string_view::npos && colon < end;
       colon = line.find(':', colon + 1)) {
    if (colon > 3 && (line[colon - 3] == ' ' || line[colon - 3] == '\t')) {
      std::size_t start = colon - 3;
      while (start > 0 && (line[start - 1] == ' ' || line[start - 1] == '\t')) --start;
      if (start > 0) end = std::min(end, start);
      break;
    }
  }
  return end;
}

// Splits "word/flags" at the first slash that is neither the first character nor escaped
// as "\/" (which stands for a slash of the word).
void SplitWordAndFlags(std::string_view entry, std::string* word, std::string_view* flags) {
  word->clear();
  *flags = {};
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] == '\\' && i + 1 < entry.size() && entry[i + 1] == '/') {
      word->push_back('/');
      ++i;
    } else if (entry[i] == '/' && i > 0) {
      *flags = entry.substr(i + 1);
      return;
    } else {
      word->push_back(entry[i]);
    }
  }
}

// Drops the forms that hunspell never accepts, the forbidden words and those that ICONV
// changes (hunspell converts the word it checks, never the stored one, so a form that holds
// "’" under "ICONV ’ '" matches neither spelling), and hands on the others in each spelling
// that hunspell accepts (as stored, and as OCONV writes them).
class FinishingSink : public FormSink {
 public:
  FinishingSink(const AffixRules& rules, const std::unordered_set<std::u32string>& forbidden,
                FormSink& next)
      : rules_(rules), forbidden_(forbidden), next_(next) {}

  void Add(std::u32string_view form) override {
    if (form.empty()) return;
    if (!forbidden_.empty() && forbidden_.contains(std::u32string(form))) return;
    const int count = TypedSpellings(rules_, form, &spellings_);
    for (int i = 0; i < count; ++i) next_.Add(spellings_[i]);
  }

 private:
  const AffixRules& rules_;
  const std::unordered_set<std::u32string>& forbidden_;
  FormSink& next_;
  std::array<std::u32string, 2> spellings_;  // scratch, kept to spare allocations
};

}  // namespace

bool HunspellDictionary::Load(std::string_view affText, const std::string& affName,
                              std::string_view dicText, const std::string& dicName,
                              HunspellDictionary* dictionary, std::string* error) {
  *dictionary = HunspellDictionary();
  if (!ParseAffixFile(affText, affName, &dictionary->rules_, error)) return false;
  const AffixRules& rules = dictionary->rules_;
  std::size_t lineNumber = 0;
  std::string word, reason;
  bool counted = false;  // the first line, the number of stems, is read
  while (!dicText.empty()) {
    std::string_view line = NextLine(&dicText, ++lineNumber == 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    if (!counted) {
      counted = true;
      continue;
    }
    std::string_view flags;
    SplitWordAndFlags(line.substr(0, MorphologyStart(line)), &word, &flags);
    while (!flags.empty() && (flags.back() == ' ' || flags.back() == '\t')) flags.remove_suffix(1);
    Stem stem;
    if (!rules.DecodeWord(word, &stem.word)) {
      *error = dicName + ":" + std::to_string(lineNumber) + ": not text of the encoding " +
               rules.encoding;
      return false;
    }
    if (!rules.ParseFlags(flags, &stem.flags, &reason)) {
      *error = dicName + ":" + std::to_string(lineNumber) + ": " + reason;
      return false;
    }
    if (stem.word.empty()) continue;
    if (HasFlag(stem.flags, rules.forbiddenWord)) {
      dictionary->forbidden_.insert(std::move(stem.word));
      continue;
    }
    dictionary->stems_.push_back(std::move(stem));
  }
  return true;
}

void HunspellDictionary::ExpandAll(
    FormSink& sink, ExpansionScope scope,
    const std::function<void(std::size_t stemsDone)>& progress) const {
  FinishingSink finishing(rules_, forbidden_, sink);
  FormExpander expander(rules_, scope);
  for (std::size_t i = 0; i < stems_.size(); ++i) {
    if (progress && i % 1024 == 0) progress(i);
    expander.Expand(stems_[i].word, stems_[i].flags, finishing);
  }
  if (progress) progress(stems_.size());
}

}  // namespace velk::hunspell
