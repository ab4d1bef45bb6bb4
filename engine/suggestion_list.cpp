// The suggestion list: a chain of entries, newest first. While the words come in ascending
// byte order (the pattern search adds them so) a new word is greater than every entry and
// can be no duplicate; from the first word out of order on, an index from word to entry
// finds duplicates, so that an addition costs O(1) on average either way instead of a scan
// of the chain. Entries and their words are carved out of large blocks, not allocated one
// by one.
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
// linear probing; a power-of-two number of slots, at most half of them used. Empty while
// the words have come in ascending order.
struct IndexSlot {
  std::size_t hash;
  Suggestion* entry;  // null in a free slot
};
std::vector<IndexSlot> indexSlots;
std::size_t usedSlots;  // kept apart from number_suggestions, which the check compares
// While the index is empty: whether every entry has the same distance, so that the chain,
// newest first, is the results box's order backwards.
bool oneDistance = true;

// The blocks that hold the entries, each entry followed by its word; the last one is filled.
constexpr std::size_t kBlockBytes = 64 * 1024;
std::vector<void*> blocks;
char* blockFree = nullptr;  // the unused rest of the last block
std::size_t blockFreeBytes = 0;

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

// Indexes every entry of the chain, once the words stop coming in ascending order. The slots
// are had first, so that running out of memory leaves the index empty, not partial.
void BuildIndex() {
  std::size_t entries = 0;
  for (const Suggestion* entry = suggestionList.head; entry != nullptr; entry = entry->next) {
    ++entries;
  }
  std::size_t slots = 1024;
  while (slots < 2 * (entries + 1)) slots *= 2;
  indexSlots.assign(slots, IndexSlot{0, nullptr});
  for (Suggestion* entry = suggestionList.head; entry != nullptr; entry = entry->next) {
    const std::size_t hash = HashOf(entry->word);
    SlotOf(entry->word, hash) = {hash, entry};
    ++usedSlots;
  }
}

// Room for bytes (a multiple of the entry's alignment) in the last block, or a new one.
void* Carve(std::size_t bytes) {
  if (bytes > blockFreeBytes) {
    // Room in the list of blocks first, so that a block is never had and then lost.
    if (blocks.capacity() == blocks.size()) blocks.reserve(2 * blocks.size() + 16);
    const std::size_t size = std::max(kBlockBytes, bytes);
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    blocks.push_back(block);
    blockFree = static_cast<char*>(block);
    blockFreeBytes = size;
  }
  void* room = blockFree;
  blockFree += bytes;
  blockFreeBytes -= bytes;
  return room;
}

// The entry and its word copy, side by side in a block.
Suggestion* NewSuggestion(std::string_view word, int distance) {
  constexpr std::size_t kAlign = alignof(Suggestion);
  const std::size_t bytes = (sizeof(Suggestion) + word.size() + 1 + kAlign - 1) / kAlign * kAlign;
  auto* entry = static_cast<Suggestion*>(Carve(bytes));
  entry->word = reinterpret_cast<char*>(entry + 1);
  std::memcpy(entry->word, word.data(), word.size());
  entry->word[word.size()] = '\0';
  entry->distance = distance;
  entry->next = suggestionList.head;
  return entry;
}

// Complete before counted, counted before linked: a stop between additions leaves the count
// equal to the chain.
void Link(Suggestion* entry) {
  ++suggestionList.number_suggestions;
  suggestionList.head = entry;
}

// The order of the results box: distance, then strcmp (bytes as unsigned values).
bool ListedBefore(const Suggestion* a, const Suggestion* b) {
  if (a->distance != b->distance) return a->distance < b->distance;
  return std::strcmp(a->word, b->word) < 0;
}

}  // namespace

void AddSuggestion(const char* word, int distance) {
  const std::string_view key(word);
  if (indexSlots.empty()) {
    const Suggestion* newest = suggestionList.head;
    if (newest == nullptr || std::strcmp(word, newest->word) > 0) {
      oneDistance = newest == nullptr || (oneDistance && distance == newest->distance);
      Link(NewSuggestion(key, distance));
      return;
    }
    BuildIndex();
  }
  MakeRoomInIndex();
  const std::size_t hash = HashOf(key);
  IndexSlot& slot = SlotOf(word, hash);
  if (slot.entry != nullptr) {
    slot.entry->distance = std::min(slot.entry->distance, distance);
    return;
  }
  Suggestion* entry = NewSuggestion(key, distance);
  slot = {hash, entry};
  ++usedSlots;
  Link(entry);
}

void ClearSuggestions() {
  std::vector<IndexSlot>().swap(indexSlots);
  usedSlots = 0;
  for (void* block : blocks) std::free(block);
  std::vector<void*>().swap(blocks);
  blockFree = nullptr;
  blockFreeBytes = 0;
  oneDistance = true;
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
  const bool addedInOrder = indexSlots.empty() && oneDistance;
  if (addedInOrder || std::is_sorted(entries.rbegin(), entries.rend(), ListedBefore)) {
    std::reverse(entries.begin(), entries.end());
  } else {
    std::sort(entries.begin(), entries.end(), ListedBefore);
  }
  return ordered;
}

}  // namespace velk
