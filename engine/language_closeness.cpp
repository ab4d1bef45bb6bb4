// Language tags and locale names compared subtag by subtag.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "velk/dictionary_lookup.h"

namespace velk {
namespace {

// The subtags of a tag or locale name, in lower case: "de_DE.UTF-8@euro" gives {de, de}.
// The codeset and modifier of a locale name say nothing of the language.
std::vector<std::string> Subtags(std::string_view tag) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> subtags;
  std::string part;
  for (const char ch : tag) {
    if (ch == '-' || ch == '_') {
      subtags.push_back(part);
      part.clear();
    } else {
      part.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
  }
  subtags.push_back(part);
  // "no" is the macrolanguage of Norwegian: its locales mean Bokmål.
  if (subtags[0] == "no") subtags[0] = "nb";
  return subtags;
}

bool StartsWith(const std::vector<std::string>& whole, const std::vector<std::string>& start) {
  return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

}  // namespace

int LanguageCloseness(std::string_view wanted, std::string_view tag) {
  const std::vector<std::string> want = Subtags(wanted), have = Subtags(tag);
  if (want[0].empty() || want[0] != have[0]) return 0;
  if (want == have) return 4;
  if (StartsWith(want, have)) return 3;
  if (StartsWith(have, want)) return 2;
  return 1;
}

std::string LocaleLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::vector<std::string> subtags = Subtags(value);
    if (subtags[0] == "c" || subtags[0] == "posix") return {};
    std::string tag = subtags[0];
    for (std::size_t i = 1; i < subtags.size(); ++i) {
      std::string subtag = subtags[i];
      // BCP 47 writes regions in capitals ("de-DE").
      if (subtag.size() == 2) {
        for (char& ch : subtag)
          ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      }
      tag += '-' + subtag;
    }
    return tag;
  }
  return {};
}

}  // namespace velk
