#include "builder/hunspell/letter_cleanup.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/unicode_library.h"

namespace velk::hunspell {
namespace {

// Below U+0300, where the combining marks begin, every text is already in NFC.
constexpr char32_t kFirstComposing = 0x300;

}  // namespace

bool IsInvisibleFormat(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0xFEFF || c == 0x00AD;
}

void CleanLetters(std::u32string* letters) {
  std::erase_if(*letters, IsInvisibleFormat);
  if (std::ranges::all_of(*letters, [](char32_t c) { return c < kFirstComposing; })) return;
  std::u16string utf16;
  for (const char32_t c : *letters) {
    if (c < 0x10000) {
      utf16.push_back(static_cast<char16_t>(c));
    } else {
      utf16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      utf16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  const std::optional<std::u16string> composed = UnicodeLibrary().ComposedNfc(utf16);
  if (!composed) return;
  letters->clear();
  for (std::size_t i = 0; i < composed->size(); ++i) {
    const char32_t unit = (*composed)[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < composed->size()) {
      letters->push_back(0x10000 + ((unit - 0xD800) << 10) + ((*composed)[++i] - 0xDC00));
    } else {
      letters->push_back(unit);
    }
  }
}

}  // namespace velk::hunspell
