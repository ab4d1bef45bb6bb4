#include "lsp/position_encoding.h"

namespace velk::lsp {
namespace {

// The length of the UTF-8 sequence that starts with lead, or 1 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The code units of a character of length bytes.
std::size_t Units(std::size_t length, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) return length;
  return length == 4 ? 2 : 1;
}

}  // namespace

std::size_t UnitsBefore(std::string_view line, std::size_t byteOffset, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8)
    return byteOffset < line.size() ? byteOffset : line.size();
  std::size_t units = 0;
  for (std::size_t i = 0; i < byteOffset && i < line.size();) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(line[i]));
    if (i + length > line.size()) length = 1;
    units += Units(length, encoding);
    i += length;
  }
  return units;
}

std::size_t ByteOffset(std::string_view line, std::size_t units, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) {
    std::size_t at = units < line.size() ? units : line.size();
    // Back to the start of the character.
    while (at > 0 && at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) {
      --at;
    }
    return at;
  }
  std::size_t i = 0, passed = 0;
  while (i < line.size()) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(line[i]));
    if (i + length > line.size()) length = 1;
    passed += Units(length, encoding);
    if (passed > units) break;
    i += length;
  }
  return i;
}

}  // namespace velk::lsp
