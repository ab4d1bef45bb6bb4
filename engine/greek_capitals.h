// Greek is written in capitals without accents, and with Σ for final ς as for σ: ΣΟΦΟΣ is
// σοφός, ΑΘΗΝΑ is Αθήνα. A lookup of a Greek dictionary tries what such a word stands for.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "velk/code_page.h"

namespace velk {

// Whether a dictionary of languageTag ("el", "el-GR") takes Greek capitals so.
bool WritesGreekCapitals(std::string_view languageTag);

// Calls found with the lower-case forms that lower (a word in capitals, put in lower case)
// stands for: with a final ς for a last σ, and with no accent or the tonos on one of its
// vowels. Returns true as soon as found does.
bool GreekCapitalForms(const CodePage& page, std::string lower,
                       const std::function<bool(const std::string&)>& found);

// Whether a search in mode for query (a word or a pattern) of a dictionary of languageTag
// reads the query as Greek capitals: letters of either case, and every letter of query a
// capital.
bool SearchesGreekCapitals(const CodePage& page, std::string_view languageTag,
                           std::string_view query, bool eitherCase);

// For each lower-case byte of page, the letter it is written as in Greek capitals, in lower
// case: the vowel without its tonos, σ for ς; every other byte is itself.
std::array<unsigned char, 256> GreekCapitalBases(const CodePage& page);

}  // namespace velk
