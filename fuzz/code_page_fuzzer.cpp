// Fuzz target: every code page's conversions and letter cases on arbitrary bytes, read both
// as code-page bytes and as UTF-8 text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "velk/code_page.h"

namespace velk::fuzz {
namespace {

// Every byte converts to UTF-8 and back unchanged, through either way of converting.
void CheckBytesRoundTrip(const CodePage& page, std::string_view bytes) {
  const std::string utf8 = page.ToUtf8(bytes);
  std::string appended = "x";
  page.AppendAsUtf8(bytes, appended);
  Require(appended == "x" + utf8, "appending gives the same UTF-8 as converting");
  std::size_t i = 0;
  for (const char byte : bytes) {
    Require(i < utf8.size(), "each byte gives a character");
    const char32_t u = DecodeUtf8(utf8, i);
    Require(u == page.ToUnicode(static_cast<unsigned char>(byte)), "the UTF-8 is the byte's");
  }
  Require(i == utf8.size(), "no character beyond the bytes'");
  bool lossless = false;
  Require(page.FromUtf8(utf8, &lossless) == bytes && lossless, "bytes come back unchanged");
}

// Text becomes one byte per character (malformed sequences included); text that converts
// losslessly comes back unchanged.
void CheckTextRoundTrip(const CodePage& page, std::string_view text) {
  bool lossless = false;
  const std::string bytes = page.FromUtf8(text, &lossless);
  std::size_t i = 0, characters = 0;
  bool everyCharacterHasAByte = true;
  while (i < text.size()) {
    const char32_t u = DecodeUtf8(text, i);
    const unsigned char byte = u == kMalformedUtf8 ? kSubstituteByte : page.FromUnicode(u);
    Require(characters < bytes.size() && static_cast<unsigned char>(bytes[characters]) == byte,
            "each character gives its byte");
    const bool hasByte = u != kMalformedUtf8 && (byte != kSubstituteByte || u == kSubstituteByte);
    if (hasByte) Require(page.ToUnicode(byte) == u, "a character's byte converts back to it");
    everyCharacterHasAByte = everyCharacterHasAByte && hasByte;
    ++characters;
  }
  Require(bytes.size() == characters, "one byte per character");
  Require(lossless == everyCharacterHasAByte, "lossless tells whether every character had a byte");
  if (lossless) Require(page.ToUtf8(bytes) == text, "lossless text comes back unchanged");
}

void CheckCases(const CodePage& page, unsigned char c) {
  const unsigned char lower = page.ToLower(c), upper = page.ToUpper(c);
  Require(page.OtherCase(page.OtherCase(c)) == c, "the other case of the other case is the byte");
  Require(page.ToLower(lower) == lower && page.ToUpper(upper) == upper, "cases are idempotent");
  Require(page.ToLower(upper) == lower && page.ToUpper(lower) == upper,
          "a byte's two cases map onto each other");
  Require(c == lower || c == upper, "a byte is one of its own cases");
  Require(page.IsUpper(c) == (c != lower), "upper case exactly where a lower case differs");
  Require(page.OtherCase(c) == (page.IsUpper(c) ? lower : upper), "the other case is the other");
  Require((c == 0) == (lower == 0) && (c == 0) == (upper == 0), "no letter folds to NUL");
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const velk::CodePage& page : velk::CodePage::Supported()) {
    velk::fuzz::CheckBytesRoundTrip(page, input);
    velk::fuzz::CheckTextRoundTrip(page, input);
    for (const char c : input) velk::fuzz::CheckCases(page, static_cast<unsigned char>(c));
  }
  return 0;
}
