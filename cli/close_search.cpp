#include "cli/close_search.h"

#include <new>
#include <string>

#include "cli/alphabetical_listing.h"
#include "cli_support/cli_support.h"

namespace velk::cli {

bool CloseSearch::Search(std::string_view query) {
  ordered_ = {};
  const std::size_t ceiling = ceiling_ ? ceiling_->maxEntries : SuggestionList::kDefaultMaxEntries;
  try {
    list_.reset();
    list_.emplace(ceiling);
    FindCloseSpellings(chosen_.dictionary, query, chosen_.mode, *list_, stop_);
  } catch (const std::bad_alloc&) {
    trouble_ = true;
    Trouble("out of memory during the search; the results are incomplete");
  }
  try {
    ordered_ = list_->OrderSuggestions();
  } catch (const std::bad_alloc&) {
    trouble_ = true;
    return false;  // none: ordering them needs the memory that is not there
  }
  return true;
}

const std::vector<Suggestion>& CloseSearch::Find(std::string_view query) {
  if (!Search(query)) return ordered_.entries;
  if (list_->full() && !ceiling_) {
    // Only a list this long pays for counting the words; with the count the search runs again
    // and lists every word it finds.
    ceiling_ = CeilingOf(CountWords(chosen_.dictionary));
    if (ceiling_->reason == ListCeiling::Reason::kWordCount && !Search(query)) {
      return ordered_.entries;
    }
  }
  if (list_->full()) {
    trouble_ = true;
    Trouble("the search stopped after " + std::to_string(ordered_.entries.size()) +
            " results: " + CeilingReason(ceiling_->reason));
  }
  if (alphabetical_) OrderAlphabetically(ordered_.entries, chosen_);
  return ordered_.entries;
}

void PrintSuggestions(Output& out, const CodePage& page, const std::vector<Suggestion>& entries,
                      Layout layout, bool withDistance) {
  for (const Suggestion& entry : entries) {
    if (layout == Layout::kAfterTabs) out.Append("\t");
    out.AppendWord(page, entry.word);
    if (withDistance) {
      out.Append("\t");
      out.Append(std::to_string(entry.distance));
    }
    if (layout == Layout::kOneALine) out.EndLine();
  }
}

}  // namespace velk::cli
