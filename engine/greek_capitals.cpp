#include "engine/greek_capitals.h"

#include <utility>

namespace velk {
namespace {

// The vowels and their forms with the tonos.
constexpr std::pair<char32_t, char32_t> kTonos[] = {
    {U'α', U'ά'}, {U'ε', U'έ'}, {U'η', U'ή'}, {U'ι', U'ί'},
    {U'ο', U'ό'}, {U'υ', U'ύ'}, {U'ω', U'ώ'},
};

}  // namespace

bool WritesGreekCapitals(std::string_view languageTag) {
  return languageTag == "el" || languageTag.starts_with("el-");
}

bool GreekCapitalForms(const CodePage& page, std::string lower,
                       const std::function<bool(const std::string&)>& found) {
  const unsigned char sigma = page.FromUnicode(U'σ'), finalSigma = page.FromUnicode(U'ς');
  if (sigma == kSubstituteByte || finalSigma == kSubstituteByte || lower.empty()) return false;
  if (static_cast<unsigned char>(lower.back()) == sigma)
    lower.back() = static_cast<char>(finalSigma);
  if (found(lower)) return true;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    for (const auto& [vowel, accented] : kTonos) {
      if (static_cast<unsigned char>(lower[i]) != page.FromUnicode(vowel)) continue;
      std::string form = lower;
      form[i] = static_cast<char>(page.FromUnicode(accented));
      if (found(form)) return true;
    }
  }
  return false;
}

bool SearchesGreekCapitals(const CodePage& page, std::string_view languageTag,
                           std::string_view query, bool eitherCase) {
  if (!eitherCase || !WritesGreekCapitals(languageTag)) return false;
  bool anyCapital = false;
  for (const char c : query) {
    const auto b = static_cast<unsigned char>(c);
    if (page.ToUpper(b) != b) return false;  // a lower-case letter
    anyCapital = anyCapital || page.IsUpper(b);
  }
  return anyCapital;
}

std::array<unsigned char, 256> GreekCapitalBases(const CodePage& page) {
  std::array<unsigned char, 256> bases;
  for (int b = 0; b < 256; ++b) bases[b] = static_cast<unsigned char>(b);
  const auto map = [&](char32_t from, char32_t to) {
    const unsigned char f = page.FromUnicode(from), t = page.FromUnicode(to);
    if (f != kSubstituteByte && t != kSubstituteByte) bases[f] = t;
  };
  for (const auto& [vowel, accented] : kTonos) map(accented, vowel);
  map(U'ς', U'σ');
  return bases;
}

}  // namespace velk
