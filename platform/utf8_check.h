// Telling whether text is well-formed UTF-8, and saying where it is not.
#pragma once

#include <string>
#include <string_view>

namespace velk {

// Empty when text is well-formed UTF-8; else "not valid UTF-8 (byte 0xE9 at offset 3)",
// naming the first byte of the first malformed sequence and its offset in text.
std::string Utf8Problem(std::string_view text);

// Why utf8 cannot be a word or query of what (the "word", the "query"): "word: not valid
// UTF-8 (byte 0xE9 at offset 3)", "word: holds a NUL byte"; empty when it can.
std::string TextProblem(std::string_view what, std::string_view utf8);

}  // namespace velk
