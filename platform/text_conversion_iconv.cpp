// TextConversion over the C library's iconv.
#include <errno.h>
#include <iconv.h>

#include <utility>

#include "platform/text_conversion.h"

namespace velk {
namespace {

iconv_t Handle(void* handle) { return static_cast<iconv_t>(handle); }

}  // namespace

std::optional<TextConversion> TextConversion::Open(const std::string& from, const std::string& to) {
  // iconv takes an empty name for the locale's encoding, which no caller means.
  if (from.empty() || to.empty()) return std::nullopt;
  const iconv_t handle = iconv_open(to.c_str(), from.c_str());
  if (handle == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  return TextConversion(handle);
}

TextConversion::TextConversion(TextConversion&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

TextConversion& TextConversion::operator=(TextConversion&& other) noexcept {
  std::swap(handle_, other.handle_);
  return *this;
}

TextConversion::~TextConversion() {
  if (handle_ != nullptr) iconv_close(Handle(handle_));
}

TextConversion::Result TextConversion::Convert(std::string_view text, std::string* out,
                                               std::size_t* converted) {
  iconv(Handle(handle_), nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text.data());  // iconv's signature; it does not write there
  std::size_t inLeft = text.size();
  Result result = Result::kDone;
  while (inLeft > 0) {
    char buffer[4096];
    char* next = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t done = iconv(Handle(handle_), &in, &inLeft, &next, &room);
    out->append(buffer, next - buffer);
    if (done != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    result = errno == EINVAL ? Result::kCutShort : Result::kInvalid;
    break;
  }
  if (result == Result::kDone) {
    // Stateful targets (UTF-7, ISO-2022) may owe a closing sequence.
    char buffer[64];
    char* next = buffer;
    std::size_t room = sizeof buffer;
    iconv(Handle(handle_), nullptr, nullptr, &next, &room);
    out->append(buffer, next - buffer);
  }
  *converted = text.size() - inLeft;
  return result;
}

}  // namespace velk
