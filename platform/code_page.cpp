// Code pages and the UTF-8 that text outside the dictionary is written in.
#include "velk/code_page.h"

#include <cstdint>
#include <cstring>

namespace velk {

void AppendUtf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (u >> 18)));
    out.push_back(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
}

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
  if (u < 0x80 && bytes_[u].unicode == u) return static_cast<unsigned char>(u);
  const auto found = std::lower_bound(byUnicode_.begin(), byUnicode_.end(),
                                      std::pair<char32_t, unsigned char>{u, 0});
  return found != byUnicode_.end() && found->first == u ? found->second : kSubstituteByte;
}

std::string CodePage::FromUtf8(std::string_view utf8, bool* lossless) const {
  std::string out;
  out.reserve(utf8.size());
  bool ok = true;
  for (size_t i = 0; i < utf8.size();) {
    const char32_t u = DecodeUtf8(utf8, i);
    const unsigned char b = FromUnicode(u);
    if (b == kSubstituteByte && u != kSubstituteByte) ok = false;
    out.push_back(static_cast<char>(b));
  }
  if (lossless) *lossless = ok;
  return out;
}

void CodePage::AppendAsUtf8(std::string_view bytes, std::string& out) const {
  // Most words are ASCII, which is its own UTF-8 in every code page we hold: one append for
  // the lot. The test takes eight bytes at a time.
  std::uint64_t highBits = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes.data() + i, sizeof eight);
    highBits |= eight;
  }
  for (; i < bytes.size(); ++i) highBits |= static_cast<unsigned char>(bytes[i]);
  if ((highBits & 0x8080808080808080ull) == 0) {
    out.append(bytes);
    return;
  }
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out.push_back(ch);
    } else {
      AppendUtf8(bytes_[c].unicode, out);
    }
  }
}

std::string CodePage::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  AppendAsUtf8(bytes, out);
  return out;
}

}  // namespace velk
