// Text from a hunspell file as an error message shows it: a stem, flag or form may be
// megabytes long, and a message should still fit on a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk::hunspell {

// How many characters of a long text a message shows.
inline constexpr std::size_t kShownCharacters = 40;

// text (UTF-8; a malformed byte counts as one character) whole when it has at most
// kShownCharacters characters, else its first kShownCharacters, "..." and its length:
// "aaaa... (10000060 characters)".
std::string Shown(std::string_view text);
std::string Shown(std::u32string_view text);

}  // namespace velk::hunspell
