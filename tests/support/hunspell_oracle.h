// libhunspell as the reference for what a hunspell dictionary holds (its stored forms, with
// its compounding rules left out, or with them what a lookup accepts), and the candidate
// forms of a stem to ask it about.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/hunspell/affix_rules.h"
#include "platform/text_conversion.h"

class Hunspell;

namespace velk::test {

class HunspellOracle {
 public:
  // Loads affText (less its COMPOUND lines) and dicText, written into folder; encoding is the
  // .aff's SET.
  HunspellOracle(const std::string& affText, const std::string& dicText,
                 const std::filesystem::path& folder, const std::string& encoding);
  // The same for a dictionary compiled with one suffix at most: rules is affText read, and
  // the .aff hunspell gets has no prefixes and no continuation classes (an entry whose
  // continuation asks for more affixes, or only allows it in compounds or with a circumfix,
  // adds a string no word holds).
  HunspellOracle(const std::string& affText, const std::string& dicText,
                 const std::filesystem::path& folder, const hunspell::AffixRules& rules);
  // Loads affText whole, compounding rules too, and dicText: what a lookup accepts.
  static HunspellOracle WithCompounds(const std::string& affText, const std::string& dicText,
                                      const std::filesystem::path& folder,
                                      const std::string& encoding);
  HunspellOracle(HunspellOracle&&) noexcept;
  ~HunspellOracle();

  bool Accepts(std::u32string_view word);
  // Whether hunspell accepts word as a form of stem (its stem analysis names stem).
  bool IsFormOf(std::u32string_view word, std::u32string_view stem);

 private:
  HunspellOracle() = default;
  void Load(const std::string& affText, const std::string& dicText,
            const std::filesystem::path& folder, const std::string& encoding,
            bool withCompounds = false);
  std::optional<std::string> InDictionaryEncoding(std::u32string_view word);

  std::unique_ptr<Hunspell> hunspell_;
  std::optional<TextConversion> conversion_;  // UTF-8 to the .aff's encoding
};

// Every string that some affix of the rules makes of stem, whatever the flags and conditions
// say: the stem, each suffix and each prefix whose strip matches, the second suffixes of a
// suffix's continuation classes, and each prefix on each suffixed form (not with
// prefixes when withPrefixes is false, nor second suffixes when withSecondSuffixes is false).
std::vector<std::u32string> CandidateForms(const hunspell::AffixRules& rules,
                                           std::u32string_view stem, bool withPrefixes = true,
                                           bool withSecondSuffixes = true);

std::string Utf8Of(std::u32string_view letters);
std::u32string LettersOf(std::string_view utf8);

}  // namespace velk::test
