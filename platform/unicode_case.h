// The letter cases of UTF-8 dictionaries: Unicode's simple case mappings (one character to one
// character), as ICU gives them, taken into a table at build time so that no search loads ICU.
// Two characters are the two cases of one letter when the mappings pair them both ways, as in
// the 8-bit code pages: so final ς, whose capital Σ lowers to σ, has no other case, nor have
// İ and ı.
#pragma once

namespace velk {

// Unicode's simple lower and upper case of u; u itself when it has none.
char32_t SimpleLowerCase(char32_t u);
char32_t SimpleUpperCase(char32_t u);

// u's lower (upper) case when the two pair both ways, else u.
char32_t PairedLowerCase(char32_t u);
char32_t PairedUpperCase(char32_t u);

// The most characters CaseForms gives.
inline constexpr int kMaxCaseForms = 2;

// The characters that u stands for when letter case does not matter: u first, then its other
// case, if it has one. Writes them to forms and returns how many.
int CaseForms(char32_t u, char32_t forms[kMaxCaseForms]);

}  // namespace velk
