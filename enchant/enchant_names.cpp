#include "enchant/enchant_names.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cctype>

namespace velk::enchant {
namespace {

// LanguageCloseness of another region: such a dictionary would flag the region's spellings.
constexpr int kOtherRegion = 1;

bool IsRegion(std::string_view country) {
  return country.size() == 2 && std::all_of(country.begin(), country.end(), [](char c) {
           return std::isupper(static_cast<unsigned char>(c));
         });
}

}  // namespace

std::vector<std::string> EnchantTags(std::string_view languageTag) {
  if (languageTag.empty()) return {};
  std::string tag(languageTag);
  std::replace(tag.begin(), tag.end(), '-', '_');
  std::vector<std::string> tags = {tag};
  if (tag.find('_') != std::string::npos) return tags;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale likely(tag.c_str());
  likely.addLikelySubtags(status);
  if (U_SUCCESS(status) && IsRegion(likely.getCountry())) {
    tags.push_back(tag + "_" + likely.getCountry());
  }
  return tags;
}

const InstalledDictionary* DictionaryForTag(std::string_view tag,
                                            const std::vector<InstalledDictionary>& installed) {
  const InstalledDictionary* best = nullptr;
  int bestCloseness = kOtherRegion;
  for (const InstalledDictionary& each : installed) {
    const int closeness = LanguageCloseness(tag, each.languageTag);
    if (closeness > bestCloseness) {
      best = &each;
      bestCloseness = closeness;
    }
  }
  return best;
}

}  // namespace velk::enchant
