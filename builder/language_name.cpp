#include "builder/language_name.h"

#include "engine/code_page_block.h"
#include "platform/unicode_library.h"

namespace velk {
namespace {

constexpr int kTextCapacity = 160;

// The first length units of ICU's UTF-16 text as UTF-8, or nothing when it does not convert or
// ICU wanted more room than text has.
std::optional<std::string> Utf8Of(const UnicodeLibrary& unicode, const UChar* text,
                                  int32_t length) {
  if (length < 0 || length > kTextCapacity) return std::nullopt;
  return unicode.Utf8Of(std::u16string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace

std::optional<DictionaryLanguage> LanguageOfTag(std::string_view tag, std::string* reason) {
  const std::string given(tag);
  const auto refuse = [&](const std::string& why) -> std::optional<DictionaryLanguage> {
    if (reason) *reason = "'" + given + "' " + why;
    return std::nullopt;
  };
  if (!WellFormedLanguageTag(given)) {
    return refuse("is not a BCP 47 language tag (such as ru, cs, pt-BR)");
  }
  const UnicodeLibrary unicode;
  char locale[ULOC_FULLNAME_CAPACITY];
  int32_t parsed = 0;
  UErrorCode status = U_ZERO_ERROR;
  unicode.localeForTag(given.c_str(), locale, sizeof locale, &parsed, &status);
  if (U_FAILURE(status) || parsed != static_cast<int32_t>(given.size())) {
    return refuse("is not a BCP 47 language tag (such as ru, cs, pt-BR)");
  }
  DictionaryLanguage language;
  char canonical[ULOC_FULLNAME_CAPACITY];
  const int32_t canonicalLength =
      unicode.localeToTag(locale, canonical, sizeof canonical, true, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) {
    return refuse("is not a BCP 47 language tag (such as ru, cs, pt-BR)");
  }
  language.tag.assign(canonical, static_cast<std::size_t>(canonicalLength));

  // ICU gives back the language code itself for a language it has no name for.
  char code[ULOC_LANG_CAPACITY];
  unicode.localeLanguage(locale, code, sizeof code, &status);
  UChar name[kTextCapacity];
  const int32_t languageLength =
      unicode.languageDisplayName(locale, "en", name, kTextCapacity, &status);
  const std::optional<std::string> languageName = Utf8Of(unicode, name, languageLength);
  if (U_FAILURE(status) || !languageName || *languageName == code) {
    return refuse("names a language this program has no name for");
  }
  const int32_t nameLength = unicode.localeDisplayName(locale, "en", name, kTextCapacity, &status);
  std::optional<std::string> fullName = Utf8Of(unicode, name, nameLength);
  if (U_FAILURE(status) || !fullName || fullName->size() > kMaxLanguageNameBytes) {
    return refuse("names a language this program has no name for");
  }
  language.name = std::move(*fullName);
  return language;
}

}  // namespace velk
