#include "cli/alphabetical_listing.h"

#include <algorithm>

#include "cli/close_search.h"
#include "cli_support/cli_support.h"
#include "collation/alphabetical_order.h"

namespace velk::cli {

std::optional<bool> AlphabeticalOrder(const ParsedOptions& options, std::string_view command) {
  if (!options.Has(kOrderOption)) return false;
  const std::string order = options.Value(kOrderOption);
  if (order == "bytes") return false;
  if (order == "alphabetical") return true;
  UsageError(command, "invalid order '" + order + "': bytes or alphabetical");
  return std::nullopt;
}

void OrderAlphabetically(std::vector<Suggestion>& entries, const ChosenDictionary& chosen) {
  std::string error;
  if (!velk::OrderAlphabetically(entries, chosen.dictionary.codePage(),
                                 chosen.dictionary.languageTag(), &error)) {
    Trouble(error + "; the words are in byte order");
  }
}

bool AlphabeticalListing::AddSuggestion(std::string_view word, int) {
  starts_.push_back(bytes_.size());
  bytes_.append(word);
  return true;
}

std::size_t AlphabeticalListing::Print(Output& out, const ChosenDictionary& chosen) {
  std::vector<Suggestion> entries;
  entries.reserve(starts_.size());
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : bytes_.size();
    entries.push_back({std::string_view(bytes_).substr(starts_[i], end - starts_[i]), 0});
  }
  // Byte order first, each word once: the walks of a damaged file may hand a word over twice.
  std::sort(entries.begin(), entries.end(),
            [](const Suggestion& a, const Suggestion& b) { return a.word < b.word; });
  entries.erase(
      std::unique(entries.begin(), entries.end(),
                  [](const Suggestion& a, const Suggestion& b) { return a.word == b.word; }),
      entries.end());
  OrderAlphabetically(entries, chosen);
  PrintSuggestions(out, chosen.dictionary.codePage(), entries, Layout::kOneALine, false);
  return entries.size();
}

}  // namespace velk::cli
