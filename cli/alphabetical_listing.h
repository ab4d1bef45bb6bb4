// --order=alphabetical for close, match and dump: the words as the dictionary's language sorts
// them (ICU collation), instead of the default byte order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support/dictionary_choice.h"
#include "cli_support/options.h"
#include "cli_support/output.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk::cli {

inline constexpr OptionSpec kOrderOption = {
    0, "order", "ORDER",
    "list the words in ORDER: bytes (the default, the code\n"
    "page's order) or alphabetical (the dictionary's language's)"};

// Whether --order asks for alphabetical order; nothing, after a usage error naming the value.
std::optional<bool> AlphabeticalOrder(const ParsedOptions& options, std::string_view command);

// Puts entries (in byte order within each distance) in alphabetical order within each
// distance, by the language of chosen's dictionary; on trouble (ICU without its data) says so
// on standard error and leaves them as they were.
void OrderAlphabetically(std::vector<Suggestion>& entries, const ChosenDictionary& chosen);

// Keeps the words a search or a walk hands it, packed, to print them in alphabetical order
// once it has ended. A word found again is kept once.
class AlphabeticalListing final : public ResultSink {
 public:
  bool AddSuggestion(std::string_view word, int distance) override;
  // Prints the words, one per line, in the order of chosen's language; returns how many.
  std::size_t Print(Output& out, const ChosenDictionary& chosen);

 private:
  std::string bytes_;                // every word's bytes, one after another
  std::vector<std::size_t> starts_;  // where each word starts
};

}  // namespace velk::cli
