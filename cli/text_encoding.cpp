/*
 * Turns a whole text into UTF-8 through one iconv converter, opened by the constructor and closed
 * by the destructor. Conversion runs block by block until the input is used up or iconv rejects a
 * byte, whose position then becomes a message with line and offset. Callers check valid() before
 * converting.
 */
#include "cli/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace velk::cli {
namespace {

// "NAME:LINE: not valid ENCODING (byte 0xHH at offset K)" for the byte at position bad.
std::string Invalid(std::string_view text, std::size_t bad, const std::string& name,
                    const std::string& encoding) {
  const std::size_t line = 1 + std::count(text.begin(), text.begin() + bad, '\n');
  const std::size_t lineStart = text.rfind('\n', bad == 0 ? 0 : bad - 1);
  const std::size_t offset =
      bad == 0 || lineStart == std::string_view::npos ? bad : bad - lineStart - 1;
  if (bad >= text.size()) {
    return name + ":" + std::to_string(line) + ": not valid " + encoding +
           " (cut short at the end)";
  }
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
  return name + ":" + std::to_string(line) + ": not valid " + encoding + " (byte " + byte +
         " at offset " + std::to_string(offset) + ")";
}

}  // namespace

TextDecoder::TextDecoder(std::string encoding)
    : encoding_(std::move(encoding)), converter_(iconv_open("UTF-8", encoding_.c_str())) {}

TextDecoder::~TextDecoder() {
  if (valid()) iconv_close(converter_);
}

bool TextDecoder::ToUtf8(std::string_view text, const std::string& name, std::string* utf8,
                         std::string* error) {
  iconv(converter_, nullptr, nullptr, nullptr, nullptr);  // a new text starts afresh
  utf8->clear();
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char block[64 * 1024];
  while (true) {
    char* out = block;
    std::size_t outLeft = sizeof block;
    const std::size_t done = iconv(converter_, &in, &inLeft, &out, &outLeft);
    // Appended before the result is checked, since a call that stops early has still filled part
    // of block.
    utf8->append(block, out);
    if (done != static_cast<std::size_t>(-1)) break;
    // Only block was full: in and inLeft have moved on, so the next turn resumes there.
    if (errno == E2BIG) continue;
    *error = Invalid(text, text.size() - (errno == EINVAL ? 0 : inLeft), name, encoding_);
    return false;
  }
  return true;
}

}  // namespace velk::cli
