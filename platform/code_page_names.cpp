// Finding a supported code page by name.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_conversion.h"
#include "velk/code_page.h"

namespace velk {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return (x >= 'a' && x <= 'z' ? x - 0x20 : x) == (y >= 'a' && y <= 'z' ? y - 0x20 : y);
  });
}

// What iconv makes of each byte in the encoding it knows by name: the byte's UTF-8, or
// nothing where iconv refuses the byte.
std::optional<std::vector<std::optional<std::string>>> IconvBytes(const std::string& name) {
  std::optional<TextConversion> conversion = TextConversion::Open(name, "UTF-8");
  if (!conversion) return std::nullopt;
  std::vector<std::optional<std::string>> bytes(256);
  for (int b = 0; b < 256; ++b) {
    const char in = static_cast<char>(b);
    std::string out;
    std::size_t converted = 0;
    if (conversion->Convert({&in, 1}, &out, &converted) == TextConversion::Result::kDone) {
      bytes[b] = std::move(out);
    }
  }
  return bytes;
}

}  // namespace

const CodePage* CodePage::Named(std::string_view name) {
  if (SameLetters(name, "UTF-8") || SameLetters(name, "UTF8")) return &Utf8();
  const std::span<const CodePage> pages = Supported();
  for (const CodePage& page : pages) {
    if (SameLetters(page.name(), name)) return &page;
  }
  // Another of iconv's names for one of them: the one whose bytes iconv converts alike.
  const auto named = IconvBytes(std::string(name));
  if (!named) return nullptr;
  for (const CodePage& page : pages) {
    if (IconvBytes(std::string(page.name())) == named) return &page;
  }
  return nullptr;
}

}  // namespace velk
