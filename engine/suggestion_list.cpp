// The suggestion list: a chain of entries, newest first, with an index from word to entry
// beside it so that an addition costs O(1) on average instead of a scan of the chain.
#include "engine/suggestion_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>
#include <vector>

namespace velk {

SuggestionList suggestionList;

namespace {

// The index: every entry of the chain by the hash of its word, in open addressing with
// linear probing; a power-of-two number of slots, at most half of them used.
struct IndexSlot {
  std::size_t hash;
  Suggestion* entry;  // null in a free slot
};
std::vector<IndexSlot> indexSlots;
std::size_t usedSlots;  // kept apart from number_suggestions, which the check compares

std::size_t HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

// The slot of word: the one holding its entry, or the free slot where it belongs.
IndexSlot& SlotOf(const char* word, std::size_t hash) {
  const std::size_t mask = indexSlots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    IndexSlot& slot = indexSlots[i];
    if (slot.entry == nullptr) return slot;
    if (slot.hash == hash && std::strcmp(slot.entry->word, word) == 0) return slot;
  }
}

// Doubles the slots once the index is half full, so one more word always finds room.
void MakeRoomInIndex() {
  if (2 * (usedSlots + 1) <= indexSlots.size()) return;
  std::vector<IndexSlot> old(std::max<std::size_t>(1024, 2 * indexSlots.size()));
  old.swap(indexSlots);
  for (const IndexSlot& slot : old) {
    if (slot.entry != nullptr) SlotOf(slot.entry->word, slot.hash) = slot;
  }
}

// One block holds the entry and its word copy, so an entry costs one allocation.
Suggestion* NewSuggestion(std::string_view word, int distance) {
  void* block = std::malloc(sizeof(Suggestion) + word.size() + 1);
  if (block == nullptr) throw std::bad_alloc();
  auto* entry = static_cast<Suggestion*>(block);
  entry->word = reinterpret_cast<char*>(entry + 1);
  std::memcpy(entry->word, word.data(), word.size());
  entry->word[word.size()] = '\0';
  entry->distance = distance;
  entry->next = suggestionList.head;
  return entry;
}

// The order of the results box: distance, then strcmp (bytes as unsigned values).
bool ListedBefore(const Suggestion* a, const Suggestion* b) {
  if (a->distance != b->distance) return a->distance < b->distance;
  return std::strcmp(a->word, b->word) < 0;
}

}  // namespace

void AddSuggestion(const char* word, int distance) {
  MakeRoomInIndex();
  const std::string_view key(word);
  const std::size_t hash = HashOf(key);
  IndexSlot& slot = SlotOf(word, hash);
  if (slot.entry != nullptr) {
    slot.entry->distance = std::min(slot.entry->distance, distance);
    return;
  }
  Suggestion* entry = NewSuggestion(key, distance);
  slot = {hash, entry};
  ++usedSlots;
  // Complete before counted, counted before linked: a stop between additions leaves the
  // count equal to the chain.
  ++suggestionList.number_suggestions;
  suggestionList.head = entry;
}

void ClearSuggestions() {
  std::vector<IndexSlot>().swap(indexSlots);
  usedSlots = 0;
  for (Suggestion* entry = suggestionList.head; entry != nullptr;) {
    Suggestion* next = entry->next;
    std::free(entry);
    entry = next;
  }
  suggestionList = SuggestionList{};
}

OrderedSuggestions OrderSuggestions() {
  OrderedSuggestions ordered;
  ordered.number_suggestions = suggestionList.number_suggestions;
  // The chain, not the count, decides what is listed: a wrong count shows as inconsistency.
  for (const Suggestion* entry = suggestionList.head; entry != nullptr; entry = entry->next) {
    ordered.entries.push_back(entry);
  }
  // The pattern search adds its words in the final order, newest first in the chain: then
  // reversing is enough.
  auto& entries = ordered.entries;
  if (std::is_sorted(entries.rbegin(), entries.rend(), ListedBefore)) {
    std::reverse(entries.begin(), entries.end());
  } else {
    std::sort(entries.begin(), entries.end(), ListedBefore);
  }
  return ordered;
}

}  // namespace velk
