// The suggestion list's chain of entries, for the list itself and for tests that break it on
// purpose to see what the list then shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "velk/suggestion_list.h"

namespace velk {

// An entry, carved from a block with its word's bytes and a NUL right after it.
struct SuggestionList::Entry {
  Entry* next;           // the entry added before this one
  std::uint32_t length;  // of the word: 16 bytes an entry, where millions are kept
  int distance;          // the smallest distance the word was added with

  char* bytes() { return reinterpret_cast<char*>(this + 1); }
  std::string_view word() const { return {reinterpret_cast<const char*>(this + 1), length}; }
};

struct SuggestionChain {
  using Entry = SuggestionList::Entry;
  // The entry added last; the chain runs from it through next.
  static Entry*& Head(SuggestionList& list) { return list.head_; }
  static const Entry* Head(const SuggestionList& list) { return list.head_; }
};

}  // namespace velk
