// The suggestion list: a chain of entries, newest first. While the words come in ascending
// byte order (the pattern search adds them so) a new word is greater than every entry and
// can be no duplicate; from the first word out of order on, an index from word to entry
// finds duplicates, so that an addition costs O(1) on average either way instead of a scan
// of the chain. Entries and their words are carved out of large blocks, not allocated one
// by one.
#include "velk/suggestion_list.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "engine/suggestion_chain.h"

namespace velk {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

std::size_t HashOf(std::string_view word) { return std::hash<std::string_view>{}(word); }

// The order of the results: distance, then byte order (bytes as unsigned values, as strcmp).
bool ListedBefore(const Suggestion& a, const Suggestion& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.word < b.word;
}

}  // namespace

SuggestionList::SuggestionList(std::size_t maxEntries) : maxEntries_(maxEntries) {}

SuggestionList::~SuggestionList() { ClearSuggestions(); }

// The slot of word: the one holding its entry, or the free slot where it belongs.
SuggestionList::IndexSlot& SuggestionList::SlotOf(std::string_view word, std::size_t hash) {
  const std::size_t mask = indexSlots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    IndexSlot& slot = indexSlots_[i];
    if (slot.entry == nullptr) return slot;
    if (slot.hash == hash && word == slot.entry->word()) return slot;
  }
}

// Doubles the slots once the index is half full, so one more word always finds room.
void SuggestionList::MakeRoomInIndex() {
  if (2 * (usedSlots_ + 1) <= indexSlots_.size()) return;
  std::vector<IndexSlot> old(std::max<std::size_t>(1024, 2 * indexSlots_.size()));
  old.swap(indexSlots_);
  for (const IndexSlot& slot : old) {
    if (slot.entry != nullptr) SlotOf(slot.entry->word(), slot.hash) = slot;
  }
}

// Indexes every entry of the chain, once the words stop coming in ascending order. The slots
// are allocated first, so that running out of memory leaves the index empty, not partial.
void SuggestionList::BuildIndex() {
  std::size_t entries = 0;
  for (const Entry* entry = head_; entry != nullptr; entry = entry->next) ++entries;
  std::size_t slots = 1024;
  while (slots < 2 * (entries + 1)) slots *= 2;
  indexSlots_.assign(slots, IndexSlot{0, nullptr});
  for (Entry* entry = head_; entry != nullptr; entry = entry->next) {
    const std::size_t hash = HashOf(entry->word());
    SlotOf(entry->word(), hash) = {hash, entry};
    ++usedSlots_;
  }
}

// Room for bytes (a multiple of the entry's alignment) in the last block, or a new one.
void* SuggestionList::Carve(std::size_t bytes) {
  if (bytes > blockFreeBytes_) {
    // Make room in the list of blocks first, so that a new block is never allocated and then
    // lost.
    if (blocks_.capacity() == blocks_.size()) blocks_.reserve(2 * blocks_.size() + 16);
    const std::size_t size = std::max(kBlockBytes, bytes);
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    blocks_.push_back(block);
    blockFree_ = static_cast<char*>(block);
    blockFreeBytes_ = size;
  }
  void* room = blockFree_;
  blockFree_ += bytes;
  blockFreeBytes_ -= bytes;
  return room;
}

// The entry and its word copy, side by side in a block.
SuggestionList::Entry* SuggestionList::NewEntry(std::string_view word, int distance) {
  constexpr std::size_t kAlign = alignof(Entry);
  // No word of a dictionary comes near; a longer one is refused as memory that runs out.
  if (word.size() > UINT32_MAX) throw std::bad_alloc();
  const std::size_t bytes = (sizeof(Entry) + word.size() + 1 + kAlign - 1) / kAlign * kAlign;
  auto* entry = static_cast<Entry*>(Carve(bytes));
  entry->length = static_cast<std::uint32_t>(word.size());
  std::memcpy(entry->bytes(), word.data(), word.size());
  entry->bytes()[word.size()] = '\0';
  entry->distance = distance;
  entry->next = head_;
  return entry;
}

// Complete before counted, counted before linked: a stop between additions leaves the count
// equal to the chain.
void SuggestionList::Link(Entry* entry) {
  ++number_suggestions_;
  head_ = entry;
}

bool SuggestionList::AddSuggestion(std::string_view word, int distance) {
  const bool room = static_cast<std::size_t>(number_suggestions_) < maxEntries_;
  if (indexSlots_.empty()) {
    const Entry* newest = head_;
    if (newest == nullptr || word.compare(newest->word()) > 0) {
      if (!room) return !(full_ = true);
      oneDistance_ = newest == nullptr || (oneDistance_ && distance == newest->distance);
      Link(NewEntry(word, distance));
      return true;
    }
    BuildIndex();
  }
  MakeRoomInIndex();
  const std::size_t hash = HashOf(word);
  IndexSlot& slot = SlotOf(word, hash);
  if (slot.entry != nullptr) {
    slot.entry->distance = std::min(slot.entry->distance, distance);
    return true;
  }
  if (!room) return !(full_ = true);
  Entry* entry = NewEntry(word, distance);
  slot = {hash, entry};
  ++usedSlots_;
  Link(entry);
  return true;
}

void SuggestionList::ClearSuggestions() {
  std::vector<IndexSlot>().swap(indexSlots_);
  usedSlots_ = 0;
  for (void* block : blocks_) std::free(block);
  std::vector<void*>().swap(blocks_);
  blockFree_ = nullptr;
  blockFreeBytes_ = 0;
  oneDistance_ = true;
  full_ = false;
  head_ = nullptr;
  number_suggestions_ = 0;
}

OrderedSuggestions SuggestionList::OrderSuggestions() const {
  OrderedSuggestions ordered;
  ordered.number_suggestions = number_suggestions_;
  // The chain, not the count, decides what is listed: a wrong count shows as inconsistency.
  // Counted first, so that millions of entries take one allocation of their size, not a
  // doubling with two copies alive at its peak.
  std::size_t count = 0;
  for (const Entry* entry = head_; entry != nullptr; entry = entry->next) ++count;
  ordered.entries.reserve(count);
  for (const Entry* entry = head_; entry != nullptr; entry = entry->next) {
    ordered.entries.push_back({entry->word(), entry->distance});
  }
  // The pattern search adds its words in the final order, newest first in the chain: then
  // reversing is enough.
  auto& entries = ordered.entries;
  const bool addedInOrder = indexSlots_.empty() && oneDistance_;
  if (addedInOrder || std::is_sorted(entries.rbegin(), entries.rend(), ListedBefore)) {
    std::reverse(entries.begin(), entries.end());
  } else {
    std::sort(entries.begin(), entries.end(), ListedBefore);
  }
  return ordered;
}

}  // namespace velk
