#include "cli/close_search.h"

#include <new>
#include <string>

#include "cli/cli_support.h"

namespace velk::cli {

const std::vector<Suggestion>& CloseSearch::Find(std::string_view query) {
  list_.ClearSuggestions();
  ordered_ = {};
  try {
    FindCloseSpellings(chosen_.dictionary, query, chosen_.mode, list_, stop_);
  } catch (const std::bad_alloc&) {
    trouble_ = true;
    Trouble("out of memory during the search; the results are incomplete");
  }
  try {
    ordered_ = list_.OrderSuggestions();
  } catch (const std::bad_alloc&) {
    trouble_ = true;
    return ordered_.entries;  // none: ordering them needs the memory that is not there
  }
  if (list_.full()) {
    trouble_ = true;
    Trouble("the search stopped after " + std::to_string(ordered_.entries.size()) +
            " results, the most a list holds");
  }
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
