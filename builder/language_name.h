// Names of languages for the code-page block: a BCP 47 tag and its English name, from ICU.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "builder/dictionary_builder.h"

namespace velk {

// The language of tag ("ru", "pt-br", "sr-Latn") in its canonical spelling ("pt-BR") with its
// English name ("Russian", "Portuguese (Brazil)", "Serbian (Latin)"), or nothing with the
// reason when tag is not a well-formed BCP 47 tag or names a language ICU does not know.
std::optional<DictionaryLanguage> LanguageOfTag(std::string_view tag, std::string* reason);

}  // namespace velk
