// The ceiling of one dictionary's lists, counted by the first search that needs it (counting
// a large dictionary's words takes a tenth of a second) and kept for the next ones.
#pragma once

#include <mutex>

#include "velk/dictionary.h"
#include "velk/word_count.h"

namespace velk {

class ListCeilingCache {
 public:
  // REQUIRES: always the same dictionary. Safe from any thread.
  const ListCeiling& get(const Dictionary& dictionary) {
    std::call_once(once_, [&] { ceiling_ = CeilingOf(CountWords(dictionary)); });
    return ceiling_;
  }

 private:
  std::once_flag once_;
  ListCeiling ceiling_{};
};

}  // namespace velk
