// A query or pattern from the command line, in the dictionary's code page.
#pragma once

#include <string>
#include <string_view>

#include "cli_support/dictionary_choice.h"
#include "platform/utf8_check.h"

namespace velk::cli {

// Converts utf8 into *bytes of the dictionary's code page. A query that is not valid UTF-8,
// or longer than the searches take, is a usage error of command: reports it, naming what it
// is (the "query", the "pattern"), and returns false.
bool QueryBytes(const ChosenDictionary& chosen, std::string_view command, std::string_view utf8,
                std::string_view what, std::string* bytes);

// The same message, for a query in a list: "NAME:LINE: the query has N bytes...".
std::string QueryTooLong(std::string_view what, std::size_t bytes);

}  // namespace velk::cli
