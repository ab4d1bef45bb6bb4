// The spellings of a stored form that a writer types: hunspell converts the word it checks with
// ICONV and the words it shows with OCONV, so a stored form F stands for what the writer types
// as F or as OCONV(F), whenever ICONV brings that back to F.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builder/hunspell/affix_rules.h"
#include "velk/code_page.h"

namespace velk::hunspell {

using ConversionTable = std::vector<std::pair<std::u32string, std::u32string>>;

// text with, from its start on, the longest pattern of table that starts at each place
// replaced by its replacement.
std::u32string Convert(const ConversionTable& table, std::u32string_view text);

// The spellings of a stored form that hunspell accepts: the form itself when ICONV leaves it
// as it is, and what OCONV makes of it when that differs and ICONV brings it back. Returns how
// many (0 to 2) it put in spellings.
int TypedSpellings(const AffixRules& rules, std::u32string_view form,
                   std::array<std::u32string, 2>* spellings);

// form as bytes of codePage; false when it is empty, longer than a word may be, or holds a
// letter the code page lacks.
bool EncodeForm(const CodePage& codePage, std::u32string_view form, std::string* bytes);

}  // namespace velk::hunspell
