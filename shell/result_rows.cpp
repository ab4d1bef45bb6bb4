/*
 * Packs a list of suggestions in two passes: the first measures, so that the second fills buffers
 * reserved once.
 */
#include "shell/result_rows.h"

#include <limits>
#include <new>

namespace velk {

ResultRows::ResultRows(const std::vector<Suggestion>& entries) {
  std::size_t total = 0;
  bool distances = false;
  for (const Suggestion& entry : entries) {
    total += entry.word.size();
    distances = distances || entry.distance != 0;
  }
  if (total > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  bytes_.reserve(total);
  starts_.reserve(entries.size() + 1);
  if (distances) distances_.reserve(entries.size());
  for (const Suggestion& entry : entries) {
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    bytes_.append(entry.word);
    // Distances are at most 2: a byte holds any.
    if (distances) distances_.push_back(static_cast<std::uint8_t>(entry.distance));
  }
  // The extra start closes the last row: words of 2 and 3 bytes give 0, 2, 5, so row 1 spans bytes
  // 2 to 5.
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

}  // namespace velk
