// Close spellings as close and spell --suggest give them: collected in a suggestion list (a
// search finds them in no order, and a word more than once) and put in the results' order.
#pragma once

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "cli_support/dictionary_choice.h"
#include "cli_support/output.h"
#include "velk/suggestion_list.h"
#include "velk/word_count.h"

namespace velk::cli {

class CloseSearch {
 public:
  CloseSearch(const ChosenDictionary& chosen, std::stop_token stop)
      : chosen_(chosen), stop_(std::move(stop)) {}

  // The close spellings of query (code-page bytes), in the results' order, valid until the
  // next call. When the list reached its ceiling or memory ran out, what was found comes
  // back all the same, the trouble is reported on standard error, and trouble() is then true.
  // The ceiling is the dictionary's own count of words, so a sound dictionary lists whole;
  // only a file whose words cannot be counted has a fixed one.
  const std::vector<Suggestion>& Find(std::string_view query);
  // Orders each distance's words by the dictionary's language, not by their bytes.
  void setAlphabetical(bool alphabetical) { alphabetical_ = alphabetical; }
  bool trouble() const { return trouble_; }

 private:
  const ChosenDictionary& chosen_;
  std::stop_token stop_;
  // Searches query into a list of the ceiling's size; false when memory ran out.
  bool Search(std::string_view query);

  std::optional<SuggestionList> list_;
  std::optional<ListCeiling> ceiling_;  // counted when a list first reaches the fixed one
  OrderedSuggestions ordered_;
  bool trouble_ = false;
  bool alphabetical_ = false;
};

enum class Layout {
  kOneALine,  // each word on a line of its own
  kAfterTabs  // a TAB before each word, on the line that the caller ends
};

// Prints each entry's word as UTF-8, with a TAB and its distance when withDistance.
void PrintSuggestions(Output& out, const CodePage& page, const std::vector<Suggestion>& entries,
                      Layout layout, bool withDistance);

}  // namespace velk::cli
