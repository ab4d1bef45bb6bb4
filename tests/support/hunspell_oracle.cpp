#include "tests/support/hunspell_oracle.h"

#include <hunspell/hunspell.hxx>

#include <fstream>
#include <sstream>
#include <unordered_set>

#include "velk/code_page.h"

namespace velk::test {

HunspellOracle::HunspellOracle(const std::string& affText, const std::string& dicText,
                               const std::filesystem::path& folder, const std::string& encoding) {
  std::istringstream lines(affText);
  std::ostringstream withoutCompounds;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("COMPOUND")) withoutCompounds << line << '\n';
  }
  const auto aff = folder / "oracle.aff", dic = folder / "oracle.dic";
  std::ofstream(aff, std::ios::binary) << withoutCompounds.str();
  std::ofstream(dic, std::ios::binary) << dicText;
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  const bool utf8 = encoding == "UTF-8" || encoding == "utf-8";
  conversion_ = TextConversion::Open("UTF-8", utf8 ? "UTF-8" : encoding);
}

HunspellOracle::~HunspellOracle() = default;

std::optional<std::string> HunspellOracle::InDictionaryEncoding(std::u32string_view word) {
  std::string bytes;
  std::size_t converted = 0;
  if (!conversion_ ||
      conversion_->Convert(Utf8Of(word), &bytes, &converted) != TextConversion::Result::kDone) {
    return std::nullopt;
  }
  return bytes;
}

bool HunspellOracle::Accepts(std::u32string_view word) {
  const auto bytes = InDictionaryEncoding(word);
  return bytes && hunspell_->spell(*bytes);
}

bool HunspellOracle::IsFormOf(std::u32string_view word, std::u32string_view stem) {
  const auto bytes = InDictionaryEncoding(word), stemBytes = InDictionaryEncoding(stem);
  if (!bytes || !stemBytes || !hunspell_->spell(*bytes)) return false;
  for (const std::string& found : hunspell_->stem(*bytes)) {
    if (found == *stemBytes) return true;
  }
  return false;
}

std::vector<std::u32string> CandidateForms(const hunspell::AffixRules& rules,
                                           std::u32string_view stem, bool withPrefixes,
                                           bool withSecondSuffixes) {
  std::unordered_set<std::u32string> forms = {std::u32string(stem)};
  std::vector<std::u32string> suffixed = {std::u32string(stem)};
  const auto suffix = [](const hunspell::AffixEntry& entry, std::u32string_view word) {
    return word.size() > entry.strip.size() && word.ends_with(entry.strip)
               ? std::optional(std::u32string(word.substr(0, word.size() - entry.strip.size())) +
                               entry.add)
               : std::nullopt;
  };
  for (const hunspell::AffixClass& affixClass : rules.suffixes) {
    for (const hunspell::AffixEntry& entry : affixClass.entries) {
      const auto first = suffix(entry, stem);
      if (!first) continue;
      forms.insert(*first);
      suffixed.push_back(*first);
      if (!withSecondSuffixes) continue;
      for (const std::uint32_t next : entry.suffixClasses) {
        for (const hunspell::AffixEntry& second : rules.suffixes[next].entries) {
          if (const auto form = suffix(second, *first)) {
            forms.insert(*form);
            suffixed.push_back(*form);
          }
        }
      }
    }
  }
  if (withPrefixes) {
    for (const hunspell::AffixClass& affixClass : rules.prefixes) {
      for (const hunspell::AffixEntry& entry : affixClass.entries) {
        for (const std::u32string& word : suffixed) {
          if (word.size() > entry.strip.size() && word.starts_with(entry.strip)) {
            forms.insert(entry.add + word.substr(entry.strip.size()));
          }
        }
      }
    }
  }
  return {forms.begin(), forms.end()};
}

std::string Utf8Of(std::u32string_view letters) {
  std::string text;
  for (const char32_t c : letters) AppendUtf8(c, text);
  return text;
}

std::u32string LettersOf(std::string_view utf8) {
  std::u32string letters;
  for (std::size_t i = 0; i < utf8.size();) letters.push_back(DecodeUtf8(utf8, i));
  return letters;
}

}  // namespace velk::test
