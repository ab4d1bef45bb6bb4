// A search's results packed for the results list, in the order of the results: every word's
// bytes one after another, where each row's word starts, and its distance. About the words'
// own bytes and five bytes a row, so that a list of millions costs little beside its words;
// the suggestion list that gathered them can go once they are packed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velk/suggestion_list.h"

namespace velk {

class ResultRows {
 public:
  ResultRows() = default;
  // Packs the entries in their order. Throws std::bad_alloc when memory runs out, or when
  // the words hold more than 4 GiB.
  explicit ResultRows(const std::vector<Suggestion>& entries);

  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  // REQUIRES: row < size().
  std::string_view word(std::size_t row) const {
    return std::string_view(bytes_).substr(starts_[row], starts_[row + 1] - starts_[row]);
  }
  int distance(std::size_t row) const { return distances_.empty() ? 0 : distances_[row]; }

 private:
  std::string bytes_;
  std::vector<std::uint32_t> starts_;    // one a row, and the end of the last word
  std::vector<std::uint8_t> distances_;  // empty when every distance is 0 (a pattern's)
};

}  // namespace velk
