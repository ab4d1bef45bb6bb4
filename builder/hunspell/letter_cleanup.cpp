#include "builder/hunspell/letter_cleanup.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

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
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF32(
      reinterpret_cast<const UChar32*>(letters->data()), static_cast<int32_t>(letters->size()));
  if (nfc->isNormalized(text, status) || U_FAILURE(status)) return;
  const icu::UnicodeString composed = nfc->normalize(text, status);
  if (U_FAILURE(status)) return;
  letters->resize(static_cast<std::size_t>(composed.countChar32()));
  composed.toUTF32(reinterpret_cast<UChar32*>(letters->data()),
                   static_cast<int32_t>(letters->size()), status);
}

}  // namespace velk::hunspell
