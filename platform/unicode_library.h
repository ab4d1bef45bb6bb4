// ICU's C functions that Velk calls, from libicuuc opened when a caller first needs one. Linked
// the usual way, ICU and its 30 MB of data would be loaded and relocated at every start, also
// by the commands that never split text or name a language.
#pragma once

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <optional>
#include <string>
#include <string_view>

namespace velk {

// The library, open while a value holds it; each value, copies too, opens it again (the
// dynamic loader counts, so only the first loads anything). When the library or one of the
// functions cannot be found, the program ends with a line naming it and status 127, as it
// would have ended at its start with the library linked.
class UnicodeLibrary {
 public:
  UnicodeLibrary();
  UnicodeLibrary(const UnicodeLibrary&) : UnicodeLibrary() {}
  UnicodeLibrary& operator=(const UnicodeLibrary&) = delete;
  ~UnicodeLibrary();

  // UTF-8 as ICU's UTF-16, malformed bytes as U+FFFD; nothing for text of 1 GB or more.
  std::optional<std::u16string> Utf16Of(std::string_view utf8) const;
  // UTF-16 back to UTF-8; nothing when it does not convert.
  std::optional<std::string> Utf8Of(std::u16string_view utf16) const;
  // text in Unicode's normal form C; nothing when it is in that form already or ICU fails.
  std::optional<std::u16string> ComposedNfc(std::u16string_view text) const;

  // Word boundaries.
  decltype(&::ubrk_open) breakOpen;
  decltype(&::ubrk_close) breakClose;
  decltype(&::ubrk_setUText) breakSetText;
  decltype(&::ubrk_first) breakFirst;
  decltype(&::ubrk_next) breakNext;
  decltype(&::ubrk_getRuleStatus) breakRuleStatus;
  decltype(&::utext_openUTF8) textOpenUtf8;
  decltype(&::utext_close) textClose;
  // Character properties.
  decltype(&::u_charType) charType;
  decltype(&::u_getIntPropertyValue) intPropertyValue;
  // Strings: UTF-8 to and from UTF-16, lower case, NFC.
  decltype(&::u_strFromUTF8WithSub) fromUtf8;
  decltype(&::u_strToUTF8) toUtf8;
  decltype(&::u_strToLower) toLower;
  decltype(&::unorm2_getNFCInstance) nfcInstance;
  decltype(&::unorm2_isNormalized) isNormalized;
  decltype(&::unorm2_normalize) normalize;
  decltype(&::unorm2_getNFDInstance) nfdInstance;
  decltype(&::unorm2_getDecomposition) decomposition;
  // Locales and their names.
  decltype(&::uloc_forLanguageTag) localeForTag;
  decltype(&::uloc_toLanguageTag) localeToTag;
  decltype(&::uloc_getLanguage) localeLanguage;
  decltype(&::uloc_getDisplayLanguage) languageDisplayName;
  decltype(&::uloc_getDisplayName) localeDisplayName;

 private:
  void* handle_;
};

// ICU's collation, from libicui18n, opened as UnicodeLibrary opens libicuuc: only a listing in
// alphabetical order needs it.
class CollationLibrary {
 public:
  CollationLibrary();
  CollationLibrary(const CollationLibrary&) : CollationLibrary() {}
  CollationLibrary& operator=(const CollationLibrary&) = delete;
  ~CollationLibrary();

  decltype(&::ucol_open) collatorOpen;
  decltype(&::ucol_close) collatorClose;
  decltype(&::ucol_getSortKey) sortKey;
  decltype(&::uloc_forLanguageTag) localeForTag;
  decltype(&::u_errorName) errorName;

 private:
  void* handle_;
};

}  // namespace velk
