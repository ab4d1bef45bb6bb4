// Converting text between encodings named as iconv names them ("UTF-8", "CP1252", "latin1").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// One conversion, from one encoding to another. Move-only; not for two threads at once.
class TextConversion {
 public:
  // The conversion between the encodings from and to (any iconv name, any letter case), or
  // nothing when iconv knows either not or either is empty.
  static std::optional<TextConversion> Open(const std::string& from, const std::string& to);

  TextConversion(TextConversion&& other) noexcept;
  TextConversion& operator=(TextConversion&& other) noexcept;
  ~TextConversion();

  enum class Result { kDone, kInvalid, kCutShort };
  // Appends the converted form of text to *out, from its start until the end (kDone), a byte
  // sequence that is no character of the source or has no form in the target (kInvalid), or a
  // character cut short by the end of text (kCutShort). *converted says how many bytes of text
  // went into *out. Each call starts afresh: no state carries over from the last.
  Result Convert(std::string_view text, std::string* out, std::size_t* converted);

 private:
  explicit TextConversion(void* handle) : handle_(handle) {}
  void* handle_;  // iconv_t; null once moved from
};

}  // namespace velk
