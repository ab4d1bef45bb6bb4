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

// Splits "word/flags" at the first slash not escaped as "\/" (which stands for a slash of the
// word). A line that begins with a slash is a comment, never split.
void SplitWordAndFlags(std::string_view entry, std::string* word, std::string_view* flags) {
  word->clear();
  *flags = {};
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] == '\\' && i + 1 < entry.size() && entry[i + 1] == '/') {
      word->push_back('/');
      ++i;
    } else if (entry[i] == '/') {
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
  bool Full() const override { return next_.Full(); }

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
  if (!ParseAffixFile(affText, affName, &dictionary->rules_, &dictionary->skipped_, error)) {
    return false;
  }
  std::size_t lineNumber = 0;
  bool counted = false;  // the first line, the number of stems, is read
  while (!dicText.empty()) {
    std::string_view line = NextLine(&dicText, ++lineNumber == 1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.empty()) continue;
    if (!counted) {
      counted = true;
      continue;
    }
    dictionary->ReadStem(line, dicName, lineNumber);
  }
  return true;
}

void HunspellDictionary::ReadStem(std::string_view line, const std::string& dicName,
                                  std::size_t lineNumber) {
  // A comment, or morphology with no word before it.
  if (line.starts_with('#') || line.starts_with('/') || line.starts_with(' ') ||
      line.starts_with('\t')) {
    return;
  }
  if (line.find('\0') != std::string_view::npos) {
    skipped_.Add(dicName, lineNumber, "holds a NUL byte");
    return;
  }
  std::string word, reason;
  std::string_view flags;
  SplitWordAndFlags(line.substr(0, MorphologyStart(line)), &word, &flags);
  while (!flags.empty() && (flags.back() == ' ' || flags.back() == '\t')) flags.remove_suffix(1);
  Stem stem;
  if (!rules_.DecodeWord(word, &stem.word)) {
    skipped_.Add(dicName, lineNumber, "not text of the encoding " + rules_.encoding);
    return;
  }
  if (!rules_.ParseFlags(flags, &stem.flags, &reason)) {
    skipped_.Add(dicName, lineNumber, reason);
    return;
  }
  if (stem.word.empty()) return;
  if (HasFlag(stem.flags, rules_.forbiddenWord)) {
    forbidden_.insert(std::move(stem.word));
    return;
  }
  stems_.push_back(std::move(stem));
}

void HunspellDictionary::ExpandAll(
    FormSink& sink, ExpansionScope scope,
    const std::function<void(std::size_t stemsDone)>& progress) const {
  FinishingSink finishing(rules_, forbidden_, sink);
  FormExpander expander(rules_, scope);
  for (std::size_t i = 0; i < stems_.size() && !sink.Full(); ++i) {
    if (progress && i % 1024 == 0) progress(i);
    expander.Expand(stems_[i].word, stems_[i].flags, finishing);
  }
  if (progress) progress(stems_.size());
}

void HunspellDictionary::StemForms(FormSink& sink) const {
  FinishingSink finishing(rules_, forbidden_, sink);
  for (const Stem& stem : stems_) {
    if (!HasFlag(stem.flags, rules_.needAffix) && !HasFlag(stem.flags, rules_.onlyInCompound)) {
      finishing.Add(stem.word);
    }
  }
}

}  // namespace velk::hunspell
