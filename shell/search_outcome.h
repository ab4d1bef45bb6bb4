// What one background search leaves: the words it found, in the order of the results, and
// why it may hold fewer than the dictionary has.
#pragma once

#include "shell/result_rows.h"
#include "velk/code_page.h"
#include "velk/suggestion_list.h"
#include "velk/word_count.h"

namespace velk {

enum class SearchKind { kCloseSpellings, kMatchPattern };

struct SearchOutcome {
  SearchOutcome(SearchKind kind, const CodePage& codePage, const ListCeiling& ceiling)
      : kind(kind), codePage(codePage), ceiling(ceiling), list(ceiling.maxEntries) {}

  SearchKind kind;
  CodePage codePage;            // of the words: the dictionary's
  ListCeiling ceiling;          // the most the list could hold, and why
  SuggestionList list;          // the words found, whole even after a stop; emptied once packed
  int found = 0;                // the words the list held when the search ended
  ResultRows rows;              // the list's entries in the order of the results
  int counted = 0;              // the count the ordered list gave, for the heading
  bool ceilingReached = false;  // the search stopped by itself at the ceiling
  bool outOfMemory = false;     // the search ran out of memory: the list holds what it had
  bool aborted = false;         // Abort (or quitting) stopped the search before its end
  bool orderingFailed = false;  // out of memory while ordering or packing: rows is empty
};

}  // namespace velk
