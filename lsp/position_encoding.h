// LSP's positions: a line and a character offset in code units of the negotiated encoding
// (UTF-16 unless the client offers UTF-8), over lines held as UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace velk::lsp {

enum class PositionEncoding { kUtf16, kUtf8 };

// The code units of encoding that the UTF-8 text before byte offset takes. A character of
// four UTF-8 bytes (an emoji) is two UTF-16 units; a malformed byte is one unit.
std::size_t UnitsBefore(std::string_view line, std::size_t byteOffset, PositionEncoding encoding);

// The byte offset in line of character offset units (of encoding); the line's end when units
// go past it, the start of a character when units fall inside one.
std::size_t ByteOffset(std::string_view line, std::size_t units, PositionEncoding encoding);

}  // namespace velk::lsp
