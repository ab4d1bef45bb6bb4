// Corrections: the close-spellings walk gathers the candidates (swaps as one edit, letters
// of either case), then each is priced by what the slip from it to the typed word costs.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "engine/compound_corrections.h"
#include "engine/compound_lookup.h"
#include "engine/compound_rules.h"
#include "engine/correction_cost.h"
#include "engine/dictionary_image.h"
#include "velk/corrections.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

// Below this many candidates within one edit, a short word is searched two edits away too;
// not a word of fewer bytes than this, which two edits turn into almost any short word.
constexpr int kFewCandidates = 3;
constexpr std::size_t kTwoEditsFrom = 4;
// Added to a word that cannot stand in the typed word's case form (a name for a lower-case
// word): after the corrections that can, unless they cost far more.
constexpr int kOtherCaseForm = 50;
// The most candidates gathered: far more than a real word has (hundreds at two edits in
// english-huge), so that a hostile file can neither make a checker hold millions nor price
// them one by one.
constexpr std::size_t kMaxCandidates = 10'000;

// Added for each part of a compound beyond the first: among corrections of equal cost, a
// split into fewer parts is the likelier word (a stored word is one part).
constexpr int kCompoundPart = 20;

enum class CaseForm { kLower, kCapitalised, kUpper, kMixed };

bool HasCase(const CodePage& page, unsigned char c) { return page.OtherCase(c) != c; }

CaseForm FormOf(const CodePage& page, std::string_view word) {
  int cased = 0, upper = 0;
  bool firstUpper = false;
  for (const char ch : word) {
    const auto c = static_cast<unsigned char>(ch);
    if (!HasCase(page, c)) continue;
    if (page.IsUpper(c)) {
      if (cased == 0) firstUpper = true;
      ++upper;
    }
    ++cased;
  }
  if (upper == 0) return CaseForm::kLower;
  if (upper == cased && cased > 1) return CaseForm::kUpper;
  if (firstUpper && upper == 1) return CaseForm::kCapitalised;
  return CaseForm::kMixed;
}

// entry as it stands in form, by the case rule of prose (a lower-case entry also stands
// Capitalised and in capitals, a Capitalised one in capitals); nothing when it cannot.
std::optional<std::string> InForm(const CodePage& page, std::string_view entry, CaseForm form) {
  const CaseForm entryForm = FormOf(page, entry);
  if (entryForm == form) return std::string(entry);
  std::string shown(entry);
  if (form == CaseForm::kUpper && entryForm != CaseForm::kMixed) {
    for (char& ch : shown) ch = static_cast<char>(page.ToUpper(static_cast<unsigned char>(ch)));
    return shown;
  }
  if (form == CaseForm::kCapitalised && entryForm == CaseForm::kLower) {
    for (char& ch : shown) {
      const auto c = static_cast<unsigned char>(ch);
      if (!HasCase(page, c)) continue;
      ch = static_cast<char>(page.ToUpper(c));
      break;
    }
    return shown;
  }
  return std::nullopt;
}

// What candidate, as stored or as the compound in the case it stands in, pays for its parts.
int PartsCost(const Dictionary& dictionary, std::string_view candidate) {
  if (!CompoundRulesOf(dictionary).any() || ImageHoldsWord(ImageOf(dictionary), candidate))
    return 0;
  const std::uint32_t parts = FewestCompoundParts(dictionary, candidate, CompoundCase::kEitherCase);
  return parts < 2 ? 0 : kCompoundPart * static_cast<int>(parts - 1);
}

struct Ranked {
  int cost;
  int edits;  // unweighted, swaps as one
  bool name;  // the entry is not in lower case
  std::string shown;
};

}  // namespace

std::vector<std::string> FindCorrections(const Dictionary& dictionary, std::string_view word,
                                         std::size_t maxCount, std::stop_token stop) {
  std::vector<std::string> corrections;
  if (maxCount == 0 || word.empty() || word.size() > kMaxWordBytes) return corrections;
  SuggestionList candidates(kMaxCandidates);
  const bool shortWord = word.size() < 7;
  FindCloseSpellingsWithin(dictionary, word, CaseMode::kEitherCase, {shortWord ? 1 : 2, true, true},
                           candidates, stop);
  if (shortWord && word.size() >= kTwoEditsFrom &&
      candidates.number_suggestions() < kFewCandidates) {
    FindCloseSpellingsWithin(dictionary, word, CaseMode::kEitherCase, {2, true, true}, candidates,
                             stop);
  }
  AddCompoundCorrections(dictionary, word, candidates, stop);
  const CodePage& page = dictionary.codePage();
  const CaseForm form = FormOf(page, word);
  const CorrectionCost cost(page, dictionary.languageTag());
  std::vector<std::string> variants = cost.Unconfused(word);
  for (std::string& variant : cost.Reaccented(word)) {
    if (WordExists(dictionary, variant, CaseMode::kEitherCase))
      variants.push_back(std::move(variant));
  }
  for (const std::string& variant : variants) {
    if (variant.size() <= kMaxWordBytes) {
      FindCloseSpellingsWithin(dictionary, variant, CaseMode::kEitherCase, {0, false, false},
                               candidates, stop);
      AddIfCompound(dictionary, variant, 0, candidates);
    }
  }
  std::vector<Ranked> ranked;
  for (const Suggestion& entry : candidates.OrderSuggestions().entries) {
    if (stop.stop_requested()) break;
    const std::string_view candidate = entry.word;
    const bool name = FormOf(page, candidate) != CaseForm::kLower;
    const int partsCost = PartsCost(dictionary, candidate);
    if (std::optional<std::string> shown = InForm(page, candidate, form)) {
      ranked.push_back(
          {cost.Between(word, candidate) + partsCost, entry.distance, name, std::move(*shown)});
    } else {
      ranked.push_back({cost.Between(word, candidate) + kOtherCaseForm + partsCost, entry.distance,
                        name, std::string(candidate)});
    }
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.cost != b.cost) return a.cost < b.cost;
    if (a.edits != b.edits) return a.edits < b.edits;
    // A Capitalised word may start a sentence: the common words before the names.
    if (a.name != b.name) return b.name;
    return a.shown < b.shown;
  });
  // Two entries may stand in one form ("Mobile" and "mobile" for "MOBILE"): the first counts.
  std::unordered_set<std::string_view> seen;
  for (const Ranked& r : ranked) {
    if (corrections.size() == maxCount) break;
    if (r.shown == word || !seen.insert(r.shown).second) continue;
    corrections.push_back(r.shown);
  }
  return corrections;
}

}  // namespace velk
