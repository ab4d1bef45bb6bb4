// Word lists in any encoding that iconv knows, turned into UTF-8 for the compiler.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace velk::cli {

class TextDecoder {
 public:
  // The decoder from encoding (any name iconv knows, in any case: "UTF-8", "cp1252",
  // "latin1"); valid() is false when iconv knows no such name.
  explicit TextDecoder(std::string encoding);
  ~TextDecoder();
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;
  bool valid() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

  // Converts text, the contents of the list called name, to UTF-8 in *utf8. False when it
  // is not valid in the encoding, with "NAME:LINE: not valid ENCODING (byte 0xHH at offset
  // K)" in *error.
  bool ToUtf8(std::string_view text, const std::string& name, std::string* utf8,
              std::string* error);

 private:
  std::string encoding_;
  iconv_t converter_;
};

}  // namespace velk::cli
