// Spell-checking words of running text against a dictionary and a personal list, as spell
// and velk-ispell do: which words are known, and which parts of a hyphenated word are not.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "velk/dictionary.h"
#include "velk/elisions.h"
#include "velk/personal_words.h"
#include "velk/search.h"
#include "velk/text_words.h"

namespace velk {
class UnicodeLibrary;  // ICU's functions, opened by the first of these that needs them
}

namespace velk::cli {

class Speller {
 public:
  Speller(const Dictionary& dictionary, CaseMode rule, const PersonalWords& personal);

  // Whether word (UTF-8, no hyphen taken apart) is known: as written after NFC
  // normalisation, or with its typographic apostrophes (U+2019, U+02BC) as plain ones and
  // without its format characters (soft hyphens, joiners); or, for a word X'Y whose X' is
  // an elided form of the language (l'entrée), when Y is known.
  bool Known(std::string_view utf8) const;
  // The parts of word to report: none when it is known whole, with the full stop after it
  // (etc., e.g.), or each of its hyphen-joined parts is; else each unknown part, with its own place
  // (the word itself when it has no hyphen).
  void UnknownParts(const TextWord& word, std::vector<TextWord>* unknown) const;
  // utf8 in Unicode's normal form C, as Known compares it: NormalizedNfc, without opening ICU
  // again at each call.
  std::string Normalized(std::string_view utf8) const;

 private:
  bool KnownAsIs(std::string_view utf8) const;
  bool KnownWhole(std::string_view utf8) const;

  std::shared_ptr<const UnicodeLibrary> unicode_;
  const Dictionary& dictionary_;
  CaseMode rule_;
  const PersonalWords& personal_;
  Elisions elisions_;
  bool asciiAsIs_ = true;  // the code page's bytes 0-0x7F are ASCII
};

}  // namespace velk::cli
