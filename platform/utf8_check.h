// Telling whether text is well-formed UTF-8, and saying where it is not.
#pragma once

#include <string>
#include <string_view>

namespace velk {

// Empty when text is well-formed UTF-8; else "not valid UTF-8 (byte 0xE9 at offset 3)",
// naming the first byte of the first malformed sequence and its offset in text.
std::string Utf8Problem(std::string_view text);

}  // namespace velk
