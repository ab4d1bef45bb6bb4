// The letter cases of UTF-8 dictionaries: Unicode's simple case mappings (one character to one
// character), as ICU gives them, taken into tables at build time so that no search loads ICU.
// Two characters are the two cases of one letter when the mappings pair them both ways, as in
// the 8-bit code pages: so final ς, whose capital Σ lowers to σ, has no other case, nor have
// İ and ı.
#pragma once

#include "platform/unicode_case_table.h"

namespace velk {

// u's lower (upper) case when the two pair both ways, else u.
inline char32_t PairedLowerCase(char32_t u) {
  if (u >= kCaseEnd) return u;
  return u + kCaseDeltas[kCaseBlockOf[u / kCaseBlockSize]][u % kCaseBlockSize].lower;
}
inline char32_t PairedUpperCase(char32_t u) {
  if (u >= kCaseEnd) return u;
  return u + kCaseDeltas[kCaseBlockOf[u / kCaseBlockSize]][u % kCaseBlockSize].upper;
}

// The most characters CaseForms gives.
inline constexpr int kMaxCaseForms = 2;

// The characters that u stands for when letter case does not matter: u first, then its other
// case, if it has one. Writes them to forms and returns how many.
inline int CaseForms(char32_t u, char32_t forms[kMaxCaseForms]) {
  forms[0] = u;
  char32_t other = PairedLowerCase(u);
  if (other == u) other = PairedUpperCase(u);
  if (other == u) return 1;
  forms[1] = other;
  return 2;
}

}  // namespace velk
