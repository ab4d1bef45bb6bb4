// The single-byte code page of dictionary files (Windows-1252) and its letter cases.
// One 256-entry table is the only source for every function here.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velk {

// Byte that stands for a character the code page cannot represent (ASCII SUBSTITUTE).
inline constexpr unsigned char kSubstituteByte = 0x1A;

// True when byte c is an upper-case letter that has a lower-case form.
bool IsUpperByte(unsigned char c);
// The other case of a letter; every other byte comes back unchanged.
unsigned char ToLowerByte(unsigned char c);
unsigned char ToUpperByte(unsigned char c);
// c's other case, or c itself when it has none.
unsigned char OtherCaseByte(unsigned char c);

// The Unicode character of byte c. The five bytes Windows-1252 leaves undefined map to the
// C1 controls of the same value, so every byte converts and converts back.
char32_t ByteToUnicode(unsigned char c);
// The byte of Unicode character u, or kSubstituteByte when the code page has none.
unsigned char UnicodeToByte(char32_t u);

// What DecodeUtf8 returns for a malformed sequence.
inline constexpr char32_t kMalformedUtf8 = 0xFFFFFFFF;
// Decodes the UTF-8 sequence at utf8[i] and moves i past it; kMalformedUtf8, having moved one
// byte, when the sequence is malformed (overlong, surrogate, past U+10FFFF, cut short).
char32_t DecodeUtf8(std::string_view utf8, std::size_t& i);

// UTF-8 text to code-page bytes. Characters without a byte, and malformed UTF-8, become
// kSubstituteByte; *lossless (when given) tells whether that happened.
std::string Utf8ToCodePage(std::string_view utf8, bool* lossless = nullptr);
// Code-page bytes to UTF-8; always lossless.
std::string CodePageToUtf8(std::string_view bytes);
// Appends Unicode scalar value u (at most U+10FFFF) to out as UTF-8.
void AppendUtf8(char32_t u, std::string& out);

// Appends the UTF-8 form of bytes to out (no allocation when out has room).
void AppendCodePageAsUtf8(std::string_view bytes, std::string& out);

}  // namespace velk
