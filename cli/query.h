// A query or pattern from the command line, in the dictionary's code page.
#pragma once

#include <string>
#include <string_view>

#include "cli/dictionary_choice.h"

namespace velk::cli {

// The searches take at most 255 bytes.
inline constexpr std::size_t kMaxQueryBytes = 255;

// Converts utf8 into *bytes of the dictionary's code page. A query longer than the
// searches take is a usage error of command, said with what (the "query", the "pattern"):
// false.
bool QueryBytes(const ChosenDictionary& chosen, std::string_view command, std::string_view utf8,
                std::string_view what, std::string* bytes);

// The same message, for a query in a list: "NAME:LINE: the query has N bytes...".
std::string QueryTooLong(std::string_view what, std::size_t bytes);

}  // namespace velk::cli
