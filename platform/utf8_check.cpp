#include "platform/utf8_check.h"

#include <cstdio>

#include "velk/code_page.h"

namespace velk {

std::string Utf8Problem(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    if (DecodeUtf8(text, i) == kMalformedUtf8) {
      char byte[8];
      std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(text[start]));
      return "not valid UTF-8 (byte 0x" + std::string(byte) + " at offset " +
             std::to_string(start) + ")";
    }
  }
  return {};
}

std::string TextProblem(std::string_view what, std::string_view utf8) {
  if (utf8.find('\0') != std::string_view::npos) return std::string(what) + " holds a NUL byte";
  const std::string problem = Utf8Problem(utf8);
  return problem.empty() ? problem : std::string(what) + " is " + problem;
}

}  // namespace velk
