// The code page of a dictionary: which character each byte stands for, and which bytes are the
// two cases of one letter. Words cross into a dictionary as bytes of its code page, one byte per
// character; text outside it is UTF-8 (terminal) or UTF-16 (Qt). A dictionary whose words no
// 8-bit code page holds is in UTF-8 (CodePage::Utf8()): its words are UTF-8 as they are, and
// the searches count characters (see unicode_case.h for their letter cases).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "velk/export.h"

namespace velk {

// Byte that stands for a character the code page cannot represent (ASCII SUBSTITUTE). No
// dictionary holds it, so it matches nothing and is never a wildcard.
inline constexpr unsigned char kSubstituteByte = 0x1A;

// What DecodeUtf8 returns for a malformed sequence.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 sequence at utf8[i] and moves i past it; kMalformedUtf8, having moved one
// byte, when the sequence is malformed (overlong, surrogate, past U+10FFFF, cut short).
// REQUIRES: i < utf8.size().
VELK_EXPORT char32_t DecodeUtf8(std::string_view utf8, std::size_t& i);

// Unicode scalar value u (at most U+10FFFF) as UTF-8: its bytes, then how many there are.
struct Utf8Form {
  char bytes[4] = {};
  unsigned char length = 0;
};
constexpr Utf8Form EncodeUtf8(char32_t u) {
  Utf8Form form;
  const auto put = [&form](char32_t byte) { form.bytes[form.length++] = static_cast<char>(byte); };
  if (u < 0x80) {
    put(u);
  } else if (u < 0x800) {
    put(0xC0 | (u >> 6));
    put(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    put(0xE0 | (u >> 12));
    put(0x80 | ((u >> 6) & 0x3F));
    put(0x80 | (u & 0x3F));
  } else {
    put(0xF0 | (u >> 18));
    put(0x80 | ((u >> 12) & 0x3F));
    put(0x80 | ((u >> 6) & 0x3F));
    put(0x80 | (u & 0x3F));
  }
  return form;
}

// Appends Unicode scalar value u (at most U+10FFFF) to out as UTF-8.
inline void AppendUtf8(char32_t u, std::string& out) {
  const Utf8Form form = EncodeUtf8(u);
  out.append(form.bytes, form.length);
}

// One code page: a value with a table of 256 entries, immutable, safe to share between
// threads. Every byte converts to a character and back to itself.
class VELK_EXPORT CodePage {
 public:
  // Windows-1252: the code page of every dictionary that names no other. Its five undefined
  // bytes stand for the C1 controls of the same value.
  static const CodePage& Windows1252();

  // The code pages a dictionary can be in, in the order the dictionary compiler tries them:
  // WINDOWS-1252, WINDOWS-1250, -1251, -1253, -1254, -1257, ISO-8859-3, ISO-8859-16,
  // WINDOWS-1255, WINDOWS-1256, WINDOWS-874 and RK1048 (KZ-1048). Each byte's character comes
  // from iconv, each letter's other case from Unicode's case mappings; a byte that the code
  // page leaves undefined stands for the C1 control of its value (0x80-0x9F) or for the
  // private-use character U+F700 + byte. Windows-1254 pairs I/ı and İ/i as Turkish does; the
  // others pair I/i as Unicode does by default.
  static std::span<const CodePage> Supported();

  // UTF-8, for the words that none of Supported() holds. Its bytes are not characters: byte
  // for byte it holds ASCII (whose letters A-Z and a-z are the only pairs of cases it knows
  // byte by byte) and stands for nothing else; its conversions pass UTF-8 through.
  static const CodePage& Utf8();
  constexpr bool isUtf8() const { return isUtf8_; }

  // Whether a word of this code page can hold Unicode character u.
  bool Holds(char32_t u) const { return isUtf8_ ? u != 0 : FromUnicode(u) != kSubstituteByte; }

  // The supported code page called name, in any letter case and by any name iconv gives it
  // ("WINDOWS-1250", "cp1250", "MS-EE"; "ISO-8859-3", "latin3"), or Utf8() for "UTF-8" or
  // "UTF8", or nullptr when name is none of them. Its own name is found without iconv.
  static const CodePage* Named(std::string_view name);

  // This code page with the letter cases of a language (a BCP 47 tag): Windows-1254 pairs
  // I with i, as Unicode does, for any language but Turkish, Azerbaijani and Crimean Tatar;
  // every other page, and an empty tag, is itself.
  const CodePage& ForLanguage(std::string_view languageTag) const;

  // The code page's name as iconv spells it ("WINDOWS-1252").
  constexpr std::string_view name() const { return name_; }

  // True when byte c is an upper-case letter that has a lower-case form in this code page.
  bool IsUpper(unsigned char c) const { return bytes_[c].lower != c; }
  // The other case of a letter; every other byte comes back unchanged.
  unsigned char ToLower(unsigned char c) const { return bytes_[c].lower; }
  unsigned char ToUpper(unsigned char c) const { return bytes_[c].upper; }
  // c's other case, or c itself when it has none.
  unsigned char OtherCase(unsigned char c) const {
    return IsUpper(c) ? bytes_[c].lower : bytes_[c].upper;
  }

  // The Unicode character of byte c.
  char32_t ToUnicode(unsigned char c) const { return bytes_[c].unicode; }
  // The byte of Unicode character u, or kSubstituteByte when the code page has none (in UTF-8,
  // every character beyond ASCII).
  unsigned char FromUnicode(char32_t u) const;

  // UTF-8 text to bytes of this code page. Characters without a byte, and malformed UTF-8,
  // become kSubstituteByte (in UTF-8, each byte of a malformed sequence); *lossless (when
  // given) tells whether that happened.
  std::string FromUtf8(std::string_view utf8, bool* lossless = nullptr) const;
  // Bytes of this code page to UTF-8; always lossless, but in UTF-8, where a byte of a
  // malformed sequence (which no builder writes) becomes U+FFFD. WriteUtf8 below passes
  // UTF-8 through as it is.
  std::string ToUtf8(std::string_view bytes) const;
  // Appends the UTF-8 form of bytes to out (no allocation when out has room for
  // kMaxUtf8Bytes per byte).
  void AppendAsUtf8(std::string_view bytes, std::string& out) const;

  // The most UTF-8 bytes that one byte of a code page becomes.
  static constexpr std::size_t kMaxUtf8Bytes = sizeof Utf8Form::bytes;
  // Writes the UTF-8 form of bytes at out and returns the end of what it wrote: the one
  // conversion to UTF-8, inline for the printing of long listings. REQUIRES: out has room for
  // kMaxUtf8Bytes x bytes.size() bytes (each byte's form is copied whole, then overwritten).
  char* WriteUtf8(std::string_view bytes, char* out) const {
    if (isUtf8_) {
      // As it is: a listing may hand over a word's bytes in pieces.
      if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
      return out + bytes.size();
    }
    if (asciiIsUnicode_ && CopyIfAscii(bytes, out)) return out + bytes.size();
    for (const char ch : bytes) {
      const Utf8Form& form = utf8_[static_cast<unsigned char>(ch)];
      std::memcpy(out, form.bytes, kMaxUtf8Bytes);
      out += form.length;
    }
    return out;
  }

  struct Byte {
    char32_t unicode;     // the character the byte stands for
    unsigned char lower;  // the byte itself when it has no lower-case form
    unsigned char upper;  // the byte itself when it has no upper-case form
  };
  // REQUIRES: every byte's unicode is distinct; lower and upper pair bytes both ways.
  constexpr CodePage(std::string_view name, const std::array<Byte, 256>& bytes, bool utf8 = false)
      : name_(name), bytes_(bytes), isUtf8_(utf8) {
    for (int b = 0; b < 256; ++b) byUnicode_[b] = {bytes[b].unicode, static_cast<unsigned char>(b)};
    std::sort(byUnicode_.begin(), byUnicode_.end());
    for (int b = 0; b < 256; ++b) utf8_[b] = EncodeUtf8(bytes[b].unicode);
    for (char32_t b = 0; b < 0x80; ++b) asciiIsUnicode_ = asciiIsUnicode_ && bytes[b].unicode == b;
  }

 private:
  // UTF-8's AppendAsUtf8: the well-formed sequences as they are, each byte of a malformed
  // one as U+FFFD, so that a damaged file gives no word that is no UTF-8.
  static char* WriteCheckedUtf8(std::string_view bytes, char* out);

  // The same page with I/i paired, for a page that pairs I/ı as Turkish does; else nullptr.
  const CodePage* LatinCased() const;

  // Copies bytes to out and tells whether they are all ASCII, which is its own UTF-8 in every
  // code page we hold and the bulk of most words. Eight bytes at a time, the last eight (or
  // four) overlapping the ones before: words are short, and none goes a byte at a time.
  static bool CopyIfAscii(std::string_view bytes, char* out) {
    const char* const p = bytes.data();
    const std::size_t n = bytes.size();
    std::uint64_t highBits = 0;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) highBits |= Copy<std::uint64_t>(p + i, out + i);
      highBits |= Copy<std::uint64_t>(p + n - 8, out + n - 8);
    } else if (n >= 4) {
      highBits = Copy<std::uint32_t>(p, out) | Copy<std::uint32_t>(p + n - 4, out + n - 4);
    } else {
      for (std::size_t i = 0; i < n; ++i) highBits |= static_cast<unsigned char>(out[i] = p[i]);
    }
    return (highBits & 0x8080808080808080ull) == 0;
  }
  template <typename Word>
  static Word Copy(const char* from, char* to) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
    return word;
  }

  std::string_view name_;
  std::array<Byte, 256> bytes_;
  std::array<std::pair<char32_t, unsigned char>, 256> byUnicode_{};  // ascending characters
  std::array<Utf8Form, 256> utf8_{};  // each byte's character, so that a byte costs a copy
  bool asciiIsUnicode_ = true;        // bytes 0-0x7F stand for U+0000-U+007F
  bool isUtf8_ = false;               // words are UTF-8, not one byte per character
};

}  // namespace velk
