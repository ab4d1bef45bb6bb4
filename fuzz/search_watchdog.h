// A stop request on a timer, so that one fuzz input cannot run a search for ever: a hostile
// image can hold more paths than any machine walks (a loop under "*"), and Abort is what ends
// such a search for a user.
#pragma once

#include <chrono>

namespace velk::fuzz {

// Sets stopRequested once budget has passed, unless the search ended before. One at a time.
class SearchWatchdog {
 public:
  explicit SearchWatchdog(std::chrono::milliseconds budget);
  ~SearchWatchdog();
  SearchWatchdog(const SearchWatchdog&) = delete;
  SearchWatchdog& operator=(const SearchWatchdog&) = delete;

  // True when the budget ran out and the search was asked to stop.
  bool Fired() const;
};

}  // namespace velk::fuzz
