// Finding the bytes beyond ASCII in text, eight at a time: most text has none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velk::cli {

// Where the first byte of text beyond ASCII is; text.size() when there is none.
inline std::size_t FirstNonAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + i, 8);
    if ((bytes & 0x8080808080808080) != 0) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

inline bool IsAscii(std::string_view text) { return FirstNonAscii(text) == text.size(); }

}  // namespace velk::cli
