// Code pages and the UTF-8 that text outside the dictionary is written in.
#include "velk/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace velk {
namespace {

bool IsAscii8(const char* at) {
  std::uint64_t eight;
  std::memcpy(&eight, at, sizeof eight);
  return (eight & 0x8080808080808080ull) == 0;
}

constexpr std::array<CodePage::Byte, 256> Utf8Bytes() {
  std::array<CodePage::Byte, 256> bytes{};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    // Bytes beyond ASCII stand for nothing alone; they get private-use characters only so
    // that every byte has a character of its own, as the table requires.
    bytes[b] = {b < 0x80 ? char32_t(b) : char32_t(0xF700 + b), byte, byte};
  }
  for (int b = 'A'; b <= 'Z'; ++b) {
    bytes[b].lower = static_cast<unsigned char>(b + 0x20);
    bytes[b + 0x20].upper = static_cast<unsigned char>(b);
  }
  return bytes;
}

constexpr CodePage kUtf8("UTF-8", Utf8Bytes(), true);

// utf8 as it is, each byte of a malformed sequence as kSubstituteByte.
std::string CheckedUtf8(std::string_view utf8, bool* lossless) {
  std::string out(utf8);
  bool ok = true;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    if (DecodeUtf8(utf8, i) == kMalformedUtf8) {
      out[start] = static_cast<char>(kSubstituteByte);
      ok = false;
    }
  }
  if (lossless) *lossless = ok;
  return out;
}

}  // namespace

const CodePage& CodePage::Utf8() { return kUtf8; }

char32_t DecodeUtf8(std::string_view s, size_t& i) {
  constexpr char32_t kBad = kMalformedUtf8;
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t u;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1, u = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2, u = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3, u = b0 & 0x07;
  } else {
    return kBad;
  }
  if (i + extra > s.size()) return kBad;
  for (int k = 0; k < extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return kBad;
    u = (u << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (u < kMin[extra] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return kBad;
  i += extra;
  return u;
}

unsigned char CodePage::FromUnicode(char32_t u) const {
  if (isUtf8_) return u < 0x80 ? static_cast<unsigned char>(u) : kSubstituteByte;
  if (u < 0x80 && bytes_[u].unicode == u) return static_cast<unsigned char>(u);
  const auto found = std::lower_bound(byUnicode_.begin(), byUnicode_.end(),
                                      std::pair<char32_t, unsigned char>{u, 0});
  return found != byUnicode_.end() && found->first == u ? found->second : kSubstituteByte;
}

std::string CodePage::FromUtf8(std::string_view utf8, bool* lossless) const {
  if (isUtf8_) return CheckedUtf8(utf8, lossless);
  // One byte per character, so never more bytes than the UTF-8 has: written in place, then cut.
  std::string out(utf8.size(), '\0');
  char* at = out.data();
  bool ok = true;
  for (size_t i = 0; i < utf8.size();) {
    // ASCII, most of most text, is its own byte in every code page we hold: a run of it is
    // found eight bytes at a time and copied whole, without decoding each character.
    if (asciiIsUnicode_ && static_cast<unsigned char>(utf8[i]) < 0x80) {
      const std::size_t start = i;
      while (i + 8 <= utf8.size() && IsAscii8(utf8.data() + i)) i += 8;
      while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
      std::memcpy(at, utf8.data() + start, i - start);
      at += i - start;
      continue;
    }
    const char32_t u = DecodeUtf8(utf8, i);
    const unsigned char b = FromUnicode(u);
    if (b == kSubstituteByte && u != kSubstituteByte) ok = false;
    *at++ = static_cast<char>(b);
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  if (lossless) *lossless = ok;
  return out;
}

char* CodePage::WriteCheckedUtf8(std::string_view bytes, char* out) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t start = i;
    if (DecodeUtf8(bytes, i) == kMalformedUtf8) {
      out = std::copy_n("\xEF\xBF\xBD", 3, out);
    } else {
      out = std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                      bytes.begin() + static_cast<std::ptrdiff_t>(i), out);
    }
  }
  return out;
}

void CodePage::AppendAsUtf8(std::string_view bytes, std::string& out) const {
  const std::size_t held = out.size();
  out.resize(held + kMaxUtf8Bytes * bytes.size());
  char* const at = out.data() + held;
  char* const end = isUtf8_ ? WriteCheckedUtf8(bytes, at) : WriteUtf8(bytes, at);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  AppendAsUtf8(bytes, out);
  return out;
}

const CodePage& CodePage::ForLanguage(std::string_view languageTag) const {
  const CodePage* latin = LatinCased();
  if (latin == nullptr || languageTag.empty()) return *this;
  const std::string_view language = languageTag.substr(0, languageTag.find('-'));
  for (const std::string_view turkic : {"tr", "az", "crh"}) {
    if (language.size() == turkic.size() &&
        std::equal(language.begin(), language.end(), turkic.begin(),
                   [](char a, char b) { return (a | 0x20) == b; })) {
      return *this;
    }
  }
  return *latin;
}

}  // namespace velk
