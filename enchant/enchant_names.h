// The names Enchant knows Velk's dictionaries by, and the dictionary an Enchant tag asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velk/dictionary_lookup.h"

namespace velk::enchant {

// The Enchant tags of a dictionary of languageTag (BCP 47): the tag with '_' for '-'
// ("en_GB"), and for a tag without a region also the locale of the region where the language
// is most written ("pl" gives pl and pl_PL). None for a dictionary that names no language.
std::vector<std::string> EnchantTags(std::string_view languageTag);

// The installed dictionary that serves tag (an Enchant tag or locale name: pl_PL, en, de_DE):
// one of the same language and region, else of the language with no region, else of the
// language with any region when tag names no region. The first by name among equals; null
// when none serves.
const InstalledDictionary* DictionaryForTag(std::string_view tag,
                                            const std::vector<InstalledDictionary>& installed);

}  // namespace velk::enchant
