#include <dlfcn.h>
#include <errno.h>

#include <cstdio>
#include <cstdlib>

#include "platform/unicode_library.h"

// ICU renames each function after its version (ubrk_open is ubrk_open_72): the macros give
// the names the library exports.
#define VELK_ICU_NAME_OF(name) #name
#define VELK_ICU_NAME(name) VELK_ICU_NAME_OF(name)

namespace velk {
namespace {

constexpr const char* kLibrary = "libicuuc.so." U_ICU_VERSION_SHORT;
constexpr const char* kCollationLibrary = "libicui18n.so." U_ICU_VERSION_SHORT;

[[noreturn]] void Fail(const char* library, const char* what) {
  std::fprintf(stderr, "%s: cannot load %s: %s\n", program_invocation_short_name, library, what);
  std::_Exit(127);
}

// Opened to stay (RTLD_NODELETE): ICU builds caches that a second load would build again.
void* Open(const char* library) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) Fail(library, dlerror());
  return handle;
}

template <typename Function>
void Find(void* handle, const char* library, const char* name, Function* function) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) Fail(library, dlerror());
  *function = reinterpret_cast<Function>(symbol);
}

}  // namespace

#define VELK_ICU_FIND(member, name) Find(handle_, kLibrary, VELK_ICU_NAME(name), &member)
#define VELK_ICU_COLLATION_FIND(member, name) \
  Find(handle_, kCollationLibrary, VELK_ICU_NAME(name), &member)

UnicodeLibrary::UnicodeLibrary() : handle_(Open(kLibrary)) {
  VELK_ICU_FIND(breakOpen, ubrk_open);
  VELK_ICU_FIND(breakClose, ubrk_close);
  VELK_ICU_FIND(breakSetText, ubrk_setUText);
  VELK_ICU_FIND(breakFirst, ubrk_first);
  VELK_ICU_FIND(breakNext, ubrk_next);
  VELK_ICU_FIND(breakRuleStatus, ubrk_getRuleStatus);
  VELK_ICU_FIND(textOpenUtf8, utext_openUTF8);
  VELK_ICU_FIND(textClose, utext_close);
  VELK_ICU_FIND(charType, u_charType);
  VELK_ICU_FIND(intPropertyValue, u_getIntPropertyValue);
  VELK_ICU_FIND(fromUtf8, u_strFromUTF8WithSub);
  VELK_ICU_FIND(toUtf8, u_strToUTF8);
  VELK_ICU_FIND(toLower, u_strToLower);
  VELK_ICU_FIND(nfcInstance, unorm2_getNFCInstance);
  VELK_ICU_FIND(isNormalized, unorm2_isNormalized);
  VELK_ICU_FIND(normalize, unorm2_normalize);
  VELK_ICU_FIND(nfdInstance, unorm2_getNFDInstance);
  VELK_ICU_FIND(decomposition, unorm2_getDecomposition);
  VELK_ICU_FIND(localeForTag, uloc_forLanguageTag);
  VELK_ICU_FIND(localeToTag, uloc_toLanguageTag);
  VELK_ICU_FIND(localeLanguage, uloc_getLanguage);
  VELK_ICU_FIND(languageDisplayName, uloc_getDisplayLanguage);
  VELK_ICU_FIND(localeDisplayName, uloc_getDisplayName);
}

UnicodeLibrary::~UnicodeLibrary() { dlclose(handle_); }

std::optional<std::u16string> UnicodeLibrary::ComposedNfc(std::u16string_view text) const {
  if (text.size() >= (std::size_t{1} << 30)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = nfcInstance(&status);
  if (U_FAILURE(status)) return std::nullopt;
  const auto units = static_cast<int32_t>(text.size());
  if (isNormalized(nfc, text.data(), units, &status) || U_FAILURE(status)) return std::nullopt;
  std::u16string composed(text.size(), u'\0');
  int32_t length = normalize(nfc, text.data(), units, composed.data(), units, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {  // composing seldom lengthens, but can
    status = U_ZERO_ERROR;
    composed.resize(static_cast<std::size_t>(length));
    length = normalize(nfc, text.data(), units, composed.data(), length, &status);
  }
  if (U_FAILURE(status)) return std::nullopt;
  composed.resize(static_cast<std::size_t>(length));
  return composed;
}

CollationLibrary::CollationLibrary() : handle_(Open(kCollationLibrary)) {
  // dlsym looks in the library's own dependencies too: libicuuc's functions come through it.
  VELK_ICU_COLLATION_FIND(collatorOpen, ucol_open);
  VELK_ICU_COLLATION_FIND(collatorClose, ucol_close);
  VELK_ICU_COLLATION_FIND(sortKey, ucol_getSortKey);
  VELK_ICU_COLLATION_FIND(localeForTag, uloc_forLanguageTag);
  VELK_ICU_COLLATION_FIND(errorName, u_errorName);
}

CollationLibrary::~CollationLibrary() { dlclose(handle_); }

std::optional<std::u16string> UnicodeLibrary::Utf16Of(std::string_view utf8) const {
  if (utf8.size() >= (std::size_t{1} << 30)) return std::nullopt;
  // UTF-16 never has more units than the UTF-8 it comes from has bytes.
  const auto length = static_cast<int32_t>(utf8.size());
  std::u16string text(utf8.size(), u'\0');
  int32_t units = 0;
  UErrorCode status = U_ZERO_ERROR;
  fromUtf8(text.data(), length, &units, utf8.data(), length, 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  text.resize(static_cast<std::size_t>(units));
  return text;
}

std::optional<std::string> UnicodeLibrary::Utf8Of(std::u16string_view utf16) const {
  if (utf16.size() >= (std::size_t{1} << 29)) return std::nullopt;
  // A UTF-16 unit takes at most 3 bytes of UTF-8.
  std::string text(utf16.size() * 3, '\0');
  int32_t bytes = 0;
  UErrorCode status = U_ZERO_ERROR;
  toUtf8(text.data(), static_cast<int32_t>(text.size()), &bytes, utf16.data(),
         static_cast<int32_t>(utf16.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  text.resize(static_cast<std::size_t>(bytes));
  return text;
}

}  // namespace velk
