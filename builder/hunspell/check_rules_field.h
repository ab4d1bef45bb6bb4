// The rules of a hunspell .aff that a lookup applies to the word it checks: IGNORE, ICONV,
// CHECKSHARPS and the KEEPCASE forms, for the check-rules field of the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/hunspell/hunspell_dictionary.h"
#include "velk/code_page.h"

namespace velk::hunspell {

// Appends the check-rules field of dictionary in codePage to *field; appends nothing when the
// .aff has none of these rules. ICONV pairs that OCONV undoes are left out (the forms are
// stored as OCONV writes them), as are letters and pairs the code page cannot hold. Returns
// false with the reason when the keep-case trie does not fit the format.
bool AppendCheckRules(const HunspellDictionary& dictionary, const CodePage& codePage,
                      std::vector<std::uint32_t>* field, std::string* error);

}  // namespace velk::hunspell
