// The letter cases of UTF-8 dictionaries: Unicode's simple case mappings (one character to one
// character), as ICU gives them, taken into a table at build time so that no search loads ICU.
#pragma once

namespace velk {

// The simple lower and upper case of u; u itself when it has none.
char32_t SimpleLowerCase(char32_t u);
char32_t SimpleUpperCase(char32_t u);

// The most characters CaseForms gives.
inline constexpr int kMaxCaseForms = 4;

// The characters that u stands for when letter case does not matter: u first, then those of
// its lower case, its upper case and the upper case of its lower case that have u's lower case
// (so A stands for a and A; ß for ß alone, as Unicode gives it no simple upper case). Writes
// them to forms and returns how many.
int CaseForms(char32_t u, char32_t forms[kMaxCaseForms]);

}  // namespace velk
