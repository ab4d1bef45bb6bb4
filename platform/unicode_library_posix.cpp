#include <dlfcn.h>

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

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "cannot load %s: %s\n", kLibrary, what);
  std::_Exit(127);
}

template <typename Function>
void Find(void* handle, const char* name, Function* function) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) Fail(dlerror());
  *function = reinterpret_cast<Function>(symbol);
}

}  // namespace

#define VELK_ICU_FIND(member, name) Find(handle_, VELK_ICU_NAME(name), &member)

UnicodeLibrary::UnicodeLibrary()
    : handle_(dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
  if (handle_ == nullptr) Fail(dlerror());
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
  VELK_ICU_FIND(localeForTag, uloc_forLanguageTag);
  VELK_ICU_FIND(localeToTag, uloc_toLanguageTag);
  VELK_ICU_FIND(localeLanguage, uloc_getLanguage);
  VELK_ICU_FIND(languageDisplayName, uloc_getDisplayLanguage);
  VELK_ICU_FIND(localeDisplayName, uloc_getDisplayName);
}

UnicodeLibrary::~UnicodeLibrary() { dlclose(handle_); }

}  // namespace velk
