// The words found by the last search, each once at the smallest distance it was found with.
#pragma once

#include <string>
#include <vector>

namespace velk {

struct Suggestion {
  char* word;        // the entry's own NUL-terminated copy
  int distance;      // the smallest distance the word was added with
  Suggestion* next;  // the entry added before this one
};

struct SuggestionList {
  Suggestion* head = nullptr;  // the entry added last
  int number_suggestions = 0;  // entries in the chain, whenever AddSuggestion is not running
};

// The one list. Written by the search worker; read and cleared by the user-interface thread
// only after the worker has ended.
extern SuggestionList suggestionList;

// Adds a copy of word with distance, or lowers the distance of the equal (strcmp) entry.
// An entry is complete before it is counted and counted before it is linked in.
void AddSuggestion(const char* word, int distance);

// Frees every entry; the list is then empty.
void ClearSuggestions();

// What the results box shows: the entries by distance, then by strcmp of their words.
struct OrderedSuggestions {
  std::vector<const Suggestion*> entries;  // inserted_count = entries.size()
  int number_suggestions = 0;              // the list's count when ordered, for the caption
  // False when the count disagrees with the chain ("number_suggestions != inserted_count").
  bool Consistent() const { return static_cast<int>(entries.size()) == number_suggestions; }
};
OrderedSuggestions OrderSuggestions();

}  // namespace velk
