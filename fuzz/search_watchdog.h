// A stop request on a timer, so that one fuzz input cannot run a search for ever: a hostile
// image can hold more paths than any machine walks (a loop under "*"), and Abort is what ends
// such a search for a user.
#pragma once

#include <chrono>
#include <stop_token>

namespace velk::fuzz {

// Requests a stop on its token once budget has passed, unless it was destroyed before. One at
// a time.
class SearchWatchdog {
 public:
  explicit SearchWatchdog(std::chrono::milliseconds budget);
  ~SearchWatchdog();
  SearchWatchdog(const SearchWatchdog&) = delete;
  SearchWatchdog& operator=(const SearchWatchdog&) = delete;

  // The token to hand the timed search.
  std::stop_token token() const { return stop_.get_token(); }

  // True when the budget ran out and the search was asked to stop.
  bool Fired() const { return stop_.stop_requested(); }

 private:
  std::stop_source stop_;
};

}  // namespace velk::fuzz
