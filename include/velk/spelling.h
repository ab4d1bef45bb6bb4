// Spell-checking words of running text against a dictionary and a personal list, as spell
// and velk-ispell do: which words are known, and which parts of a hyphenated word are not.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "velk/dictionary.h"
#include "velk/search.h"
#include "velk/text_words.h"

namespace velk::cli {

// Words known beside the dictionary's: a personal list (saved on request) and words accepted
// for the session. They follow the same case rule, through a small dictionary of their own;
// a word with a character the code page lacks matches only as written.
class PersonalWords {
 public:
  explicit PersonalWords(const CodePage& page) : page_(&page) {}

  // Holds the words in page from now on, for a dictionary that was opened anew.
  void UseCodePage(const CodePage& page) {
    page_ = &page;
    stale_ = true;
  }

  // Adds the words of the list at path (UTF-8, one per line); false with the reason in
  // *error. A missing file is an empty list when missingIsEmpty.
  bool Read(const std::string& path, bool missingIsEmpty, std::string* error);
  // Adds word (UTF-8) to the list that Save writes, or (forSession) for this session only.
  void Add(std::string_view word, bool forSession);
  // Writes the list, one word per line in byte order, replacing path at once; false with the
  // reason in *error.
  bool Save(const std::string& path, std::string* error) const;

  bool Holds(std::string_view utf8, CaseMode rule) const;

 private:
  void Rebuild() const;

  const CodePage* page_;
  std::set<std::string> saved_;    // UTF-8, as added
  std::set<std::string> session_;  // UTF-8, as added
  // Built from both on the first look-up after a change.
  mutable bool stale_ = false;
  mutable std::vector<std::uint32_t> image_;
  mutable Dictionary dictionary_;
  mutable std::unordered_set<std::string> outsidePage_;  // words the code page cannot hold
};

class Speller {
 public:
  Speller(const Dictionary& dictionary, CaseMode rule, const PersonalWords& personal);

  // Whether word (UTF-8, no hyphen taken apart) is known: as written after NFC
  // normalisation, or with its typographic apostrophes (U+2019, U+02BC) as plain ones.
  bool Known(std::string_view utf8) const;
  // The parts of word to report: none when it is known whole or each of its hyphen-joined
  // parts is; else each unknown part, with its own place (the word itself when it has no
  // hyphen).
  void UnknownParts(const TextWord& word, std::vector<TextWord>* unknown) const;

 private:
  bool KnownAsIs(std::string_view utf8) const;

  const Dictionary& dictionary_;
  CaseMode rule_;
  const PersonalWords& personal_;
  bool asciiAsIs_ = true;  // the code page's bytes 0-0x7F are ASCII
};

// Text in Unicode's normal form C (composed: e and U+0301 become é).
std::string NormalizedNfc(std::string_view utf8);

}  // namespace velk::cli
