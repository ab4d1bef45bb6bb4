// The elided words that French, Italian, Catalan and Occitan write before a vowel and join
// to the next word with an apostrophe: l'entrée, d'un, qu'il, dell'anno, un'altra, l'any.
#pragma once

#include <cstddef>
#include <string_view>

#include "velk/dictionary.h"

namespace velk::cli {

class Elisions {
 public:
  // The elided forms of dictionary's language: those its language keeps here, and the
  // dictionary's own words that end in an apostrophe (French c', l', aujourd').
  explicit Elisions(const Dictionary& dictionary);

  // The length in bytes of word's elided start, the X' of X'Y (or X’Y), when X' is an elided
  // form and Y is not empty; else 0.
  std::size_t PrefixOf(std::string_view word) const;

 private:
  const Dictionary& dictionary_;
  const std::string_view* forms_;  // the language's elided forms in lower case, no apostrophe
  std::size_t count_;
};

}  // namespace velk::cli
