// The suggestion list: a sink that keeps the words a search found, each once at the smallest
// distance it was found with, and lists them in the order of the results: by distance, then
// by byte order (strcmp).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "velk/export.h"
#include "velk/search.h"

namespace velk {

// One word of the list, as the results show it.
struct Suggestion {
  std::string_view word;  // the list's own copy, valid until the list is cleared or destroyed
  int distance;           // the smallest distance the word was added with
};

// What the results show: the entries by distance, then by byte order (strcmp) of their words.
struct OrderedSuggestions {
  std::vector<Suggestion> entries;  // one for each entry the list holds
  int number_suggestions = 0;       // the list's count when ordered, for the caption
};

// Not thread-safe: one search adds at a time, and the list is read once it has ended.
// Adding costs O(1) on average; ordering O(n log n), or O(n) when the words came in order.
class VELK_EXPORT SuggestionList final : public ResultSink {
 public:
  // Far more than any real dictionary gives (english-huge has 348,454 words), far less than
  // the memory of a machine: a search on a hostile file stops there instead of growing.
  static constexpr std::size_t kDefaultMaxEntries = 4'000'000;

  explicit SuggestionList(std::size_t maxEntries = kDefaultMaxEntries);
  ~SuggestionList() override;
  SuggestionList(const SuggestionList&) = delete;
  SuggestionList& operator=(const SuggestionList&) = delete;

  // Adds a copy of word with distance, or lowers the distance of the equal (strcmp) entry.
  // An entry is complete before it is counted and counted before it is linked in, so the
  // list is whole whenever a search stops. Returns false, adding nothing, once the list
  // holds maxEntries words and word is a new one: the search then ends. Throws
  // std::bad_alloc when out of memory, the list staying whole.
  bool AddSuggestion(std::string_view word, int distance) override;

  // Frees every entry; the list is then empty (and no longer full).
  void ClearSuggestions();

  // The entries in the order of the results. The entries are those the list holds, and
  // number_suggestions their count: the two agree unless the list is broken.
  OrderedSuggestions OrderSuggestions() const;

  // The number of words the list holds.
  int number_suggestions() const { return number_suggestions_; }
  // True when an addition was refused because the list held maxEntries words.
  bool full() const { return full_; }

 private:
  struct Entry;                   // a word's copy and distance, in a chain newest first
  friend struct SuggestionChain;  // the engine's tests' view of the chain
  struct IndexSlot {
    std::size_t hash;
    Entry* entry;  // null in a free slot
  };
  IndexSlot& SlotOf(std::string_view word, std::size_t hash);
  void MakeRoomInIndex();
  void BuildIndex();
  void* Carve(std::size_t bytes);
  Entry* NewEntry(std::string_view word, int distance);
  void Link(Entry* entry);

  std::size_t maxEntries_;
  Entry* head_ = nullptr;       // the entry added last
  int number_suggestions_ = 0;  // entries in the chain, whenever AddSuggestion is not running
  bool full_ = false;
  // The index: every entry of the chain by the hash of its word, in open addressing with
  // linear probing; empty while the words have come in ascending order.
  std::vector<IndexSlot> indexSlots_;
  std::size_t usedSlots_ = 0;  // kept apart from number_suggestions, which the check compares
  // While the index is empty: whether every entry has the same distance, so that the chain,
  // newest first, is the results' order backwards.
  bool oneDistance_ = true;
  // The blocks that hold the entries, each entry followed by its word; the last is filled.
  std::vector<void*> blocks_;
  char* blockFree_ = nullptr;  // the unused rest of the last block
  std::size_t blockFreeBytes_ = 0;
};

}  // namespace velk
