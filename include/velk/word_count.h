// How many words a dictionary holds, counted in one pass over its graph, and the ceiling
// that this puts on any list of its words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "velk/dictionary.h"
#include "velk/export.h"
#include "velk/suggestion_list.h"

namespace velk {

struct WordCount {
  // The words and the bytes of all of them, each at most UINT64_MAX (it saturates there).
  std::uint64_t words = 0;
  std::uint64_t bytes = 0;
  std::uint32_t longest = 0;  // bytes of the longest word
  // A path leads back to a node it came through: the words have no end (a damaged or
  // hostile file). The other fields are then meaningless.
  bool loops = false;
};

// Counts every node's words once (the graph shares its suffixes, so a plain walk would
// repeat itself): O(nodes) time and memory, whatever the number of words. The walk keeps
// its own stack, so a path millions of nodes long is no danger.
VELK_EXPORT WordCount CountWords(const Dictionary& dictionary);

// How many results a list of a dictionary's words may keep.
struct ListCeiling {
  // A list with this many entries holds every word the dictionary has.
  static constexpr std::uint64_t kMostCountedWords = 64'000'000;
  // Of a file whose words cannot be counted, or are more than kMostCountedWords: what was
  // found up to here is listed, and the search stops.
  static constexpr std::size_t kFixedEntries = SuggestionList::kDefaultMaxEntries;
  static constexpr std::size_t kFixedBytes = std::size_t{64} << 20;

  enum class Reason {
    kWordCount,  // the dictionary's own count: a search never reaches it
    kLoops,      // the graph has a cycle
    kTooMany,    // more than kMostCountedWords words
  };

  std::size_t maxEntries;
  std::size_t maxBytes;  // of the words' bytes
  Reason reason;
};

VELK_EXPORT ListCeiling CeilingOf(const WordCount& count);

// Why a fixed ceiling holds, for a message: "its paths loop back, as only a damaged file's
// do"; empty for kWordCount.
VELK_EXPORT const char* CeilingReason(ListCeiling::Reason reason);

}  // namespace velk
