#include "tests/support/hunspell_oracle.h"

#include <cstdlib>
#include <fstream>
#include <hunspell/hunspell.hxx>
#include <sstream>
#include <unordered_set>

#include "velk/code_page.h"

namespace velk::test {

namespace {

// An affix line's fields, split at spaces and tabs.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// The .aff of a dictionary of stems and single suffixes, as the constructor says.
std::string SingleSuffixRules(const std::string& affText, const hunspell::AffixRules& rules) {
  constexpr const char* kNoWord = "qqqqqqqq";
  std::istringstream lines(affText);
  std::ostringstream out;
  std::string openKind, openFlag;
  long left = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::vector<std::string> f = Fields(line);
    const bool affix = f.size() >= 4 && (f[0] == "PFX" || f[0] == "SFX");
    if (affix && left > 0 && f[0] == openKind && f[1] == openFlag) {
      --left;
      std::string add = f[3];
      hunspell::FlagSet continuation;
      std::string error;
      if (const auto slash = add.find('/'); slash != std::string::npos) {
        rules.ParseFlags(add.substr(slash + 1), &continuation, &error);
        add.resize(slash);
      }
      if (f[0] == "PFX" || hunspell::HasFlag(continuation, rules.needAffix) ||
          hunspell::HasFlag(continuation, rules.onlyInCompound) ||
          hunspell::HasFlag(continuation, rules.circumfix)) {
        add = kNoWord;
      }
      out << f[0] << ' ' << f[1] << ' ' << f[2] << ' ' << add << ' ' << (f.size() > 4 ? f[4] : ".")
          << '\n';
      continue;
    }
    if (affix) openKind = f[0], openFlag = f[1], left = std::strtol(f[3].c_str(), nullptr, 10);
    out << line << '\n';
  }
  return out.str();
}

}  // namespace

HunspellOracle::HunspellOracle(const std::string& affText, const std::string& dicText,
                               const std::filesystem::path& folder, const std::string& encoding) {
  Load(affText, dicText, folder, encoding);
}

HunspellOracle::HunspellOracle(const std::string& affText, const std::string& dicText,
                               const std::filesystem::path& folder,
                               const hunspell::AffixRules& rules) {
  Load(SingleSuffixRules(affText, rules), dicText, folder, rules.encoding);
}

HunspellOracle HunspellOracle::WithCompounds(const std::string& affText, const std::string& dicText,
                                             const std::filesystem::path& folder,
                                             const std::string& encoding) {
  HunspellOracle oracle;
  oracle.Load(affText, dicText, folder, encoding, true);
  return oracle;
}

void HunspellOracle::Load(const std::string& affText, const std::string& dicText,
                          const std::filesystem::path& folder, const std::string& encoding,
                          bool withCompounds) {
  std::istringstream lines(affText);
  std::ostringstream withoutCompounds;
  for (std::string line; std::getline(lines, line);) {
    if (withCompounds || !line.starts_with("COMPOUND")) withoutCompounds << line << '\n';
  }
  const auto aff = folder / "oracle.aff", dic = folder / "oracle.dic";
  std::ofstream(aff, std::ios::binary) << withoutCompounds.str();
  std::ofstream(dic, std::ios::binary) << dicText;
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
  const bool utf8 = encoding == "UTF-8" || encoding == "utf-8";
  conversion_ = TextConversion::Open("UTF-8", utf8 ? "UTF-8" : encoding);
}

HunspellOracle::HunspellOracle(HunspellOracle&&) noexcept = default;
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
