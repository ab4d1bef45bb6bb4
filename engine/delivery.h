// How a search hands its words to the sink and learns that it must stop. Once request_stop()
// has returned on the search's stop source, no word reaches the sink: a word on its way
// when the stop comes is waited for, one not yet on its way is dropped.
#pragma once

#include <atomic>
#include <stop_token>
#include <string_view>
#include <thread>

#include "velk/search.h"

namespace velk {

class Delivery {
 public:
  Delivery(ResultSink& sink, std::stop_token stop)
      : sink_(sink), stop_(std::move(stop)), waitForWord_(stop_, WaitForWord{this}) {}
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Whether the search must unwind: a stop was requested, or the sink said to end. Cheap
  // enough for every visit of a walk.
  bool Stopped() const { return ended_ || stop_.stop_requested(); }

  // Hands word to the sink unless the search must stop. Returns false once it must.
  bool Deliver(std::string_view word, int distance) {
    if (ended_) return false;
    // With the fence in WaitForWord, either the stop is seen here or the word is waited for.
    delivering_.store(true, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (stop_.stop_requested()) {
      delivering_.store(false, std::memory_order_release);
      ended_ = true;
      return false;
    }
    const bool goOn = sink_.AddSuggestion(word, distance);
    delivering_.store(false, std::memory_order_release);
    ended_ = !goOn;
    return goOn;
  }

 private:
  // Runs in the thread that requests the stop, before request_stop() returns.
  struct WaitForWord {
    Delivery* delivery;
    void operator()() const {
      // The sink itself may stop the search from the searching thread: nothing to wait for.
      if (std::this_thread::get_id() == delivery->searcher_) return;
      std::atomic_thread_fence(std::memory_order_seq_cst);
      while (delivery->delivering_.load(std::memory_order_acquire)) std::this_thread::yield();
    }
  };

  ResultSink& sink_;
  std::stop_token stop_;
  std::atomic<bool> delivering_{false};                          // a word is with the sink
  const std::thread::id searcher_ = std::this_thread::get_id();  // the thread that searches
  bool ended_ = false;  // the sink said to end, or a stop was seen while delivering
  std::stop_callback<WaitForWord> waitForWord_;  // last: it may run at once, using the above
};

}  // namespace velk
