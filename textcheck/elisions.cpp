#include "velk/elisions.h"

#include <algorithm>
#include <string>

#include "velk/search.h"

namespace velk::cli {
namespace {

struct LanguageElisions {
  std::string_view language;  // the primary subtag of a BCP 47 tag
  const std::string_view* forms;
  std::size_t count;
};

constexpr std::string_view kFrench[] = {"c",      "d",      "j",      "l",      "m",
                                        "n",      "s",      "t",      "qu",     "jusqu",
                                        "lorsqu", "puisqu", "quoiqu", "presqu", "quelqu"};
constexpr std::string_view kItalian[] = {
    "l",      "d",       "c",    "m",    "t",     "s",     "v",    "n",    "un",
    "nessun", "ciascun", "dell", "all",  "dall",  "nell",  "sull", "coll", "degl",
    "agl",    "dagl",    "negl", "sugl", "quest", "quell", "bell", "buon", "sant",
    "anch",   "com",     "dov",  "cos",  "quand", "senz",  "mezz", "tutt", "ch"};
constexpr std::string_view kCatalan[] = {"l", "d", "m", "n", "s", "t"};
constexpr std::string_view kOccitan[] = {"l", "d", "m", "n", "s", "t", "qu"};

constexpr LanguageElisions kLanguages[] = {
    {"fr", kFrench, std::size(kFrench)},
    {"it", kItalian, std::size(kItalian)},
    {"ca", kCatalan, std::size(kCatalan)},
    {"oc", kOccitan, std::size(kOccitan)},
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

}  // namespace

Elisions::Elisions(const Dictionary& dictionary)
    : dictionary_(dictionary), forms_(nullptr), count_(0) {
  const std::string_view tag = dictionary.languageTag();
  const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
  for (const LanguageElisions& language : kLanguages) {
    if (SameIgnoringAsciiCase(primary, language.language)) {
      forms_ = language.forms;
      count_ = language.count;
    }
  }
}

std::size_t Elisions::PrefixOf(std::string_view word) const {
  if (count_ == 0) return 0;
  std::size_t at = word.find('\''), length = 1;
  if (const std::size_t typographic = word.find("\u2019"); typographic < at) {
    at = typographic;
    length = 3;
  }
  if (at == std::string_view::npos || at == 0 || at + length == word.size()) return 0;
  const std::string_view elided = word.substr(0, at);
  const bool listed = std::any_of(forms_, forms_ + count_, [&](std::string_view form) {
    return SameIgnoringAsciiCase(form, elided);
  });
  if (listed) return at + length;
  bool lossless = true;
  const std::string bytes = dictionary_.codePage().FromUtf8(std::string(elided) + "'", &lossless);
  if (lossless && WordExists(dictionary_, bytes, CaseMode::kProseCase)) return at + length;
  return 0;
}

}  // namespace velk::cli
