// How a search hands its words to the sink and learns that it must stop. Once request_stop()
// has returned on the search's stop source, no word reaches the sink: a stop that comes while
// the search delivers is waited for until the search sees it (at its next visit or word),
// one that comes before is seen before any word is handed over.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>

#include "velk/search.h"

namespace velk {

class Delivery {
 public:
  Delivery(ResultSink& sink, std::stop_token stop)
      : sink_(sink), stop_(std::move(stop)), waitForWord_(stop_, WaitForWord{this}) {}
  ~Delivery() { StopDelivering(); }
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Whether the search must unwind: a stop was requested, or the sink said to end. Cheap
  // enough for every visit of a walk.
  bool Stopped() {
    if (ended_) return true;
    if (!stop_.stop_requested()) return false;
    End();
    return true;
  }

  // Hands word to the sink unless the search must stop. Returns false once it must.
  bool Deliver(std::string_view word, int distance) {
    if (ended_) return false;
    // Delivering, from the first word to the end of the search: one fence per search, not one
    // per word (a fence costs as much as handing over a short word). With the fence in
    // WaitForWord, either the stop is seen below or the stopping thread waits until it is.
    if (!delivering_.load(std::memory_order_relaxed)) {
      delivering_.store(true, std::memory_order_relaxed);
      std::atomic_thread_fence(std::memory_order_seq_cst);
    }
    if (stop_.stop_requested()) {
      End();
      return false;
    }
    ++delivered_;
    if (!sink_.AddSuggestion(word, distance)) {
      End();
      return false;
    }
    return true;
  }

  // How many words the sink has been handed.
  std::uint64_t Delivered() const { return delivered_; }

 private:
  // No word is delivered after this.
  void End() {
    ended_ = true;
    StopDelivering();
  }

  // Wakes a stopping thread that waits for the search to see its stop. The store is made under
  // the lock, so that a waiter that has just found the flag set cannot miss the wake-up.
  void StopDelivering() {
    {
      const std::lock_guard<std::mutex> lock(wakeLock_);
      delivering_.store(false, std::memory_order_release);
    }
    wake_.notify_all();
  }

  // Runs in the thread that requests the stop, before request_stop() returns.
  struct WaitForWord {
    Delivery* delivery;
    void operator()() const {
      // The sink itself may stop the search from the searching thread: nothing to wait for.
      if (std::this_thread::get_id() == delivery->searcher_) return;
      std::atomic_thread_fence(std::memory_order_seq_cst);
      // Asleep until the searching thread clears the flag: a sink blocked on its output
      // costs the stopping thread no CPU.
      std::unique_lock<std::mutex> lock(delivery->wakeLock_);
      delivery->wake_.wait(
          lock, [this] { return !delivery->delivering_.load(std::memory_order_acquire); });
    }
  };

  ResultSink& sink_;
  std::stop_token stop_;
  // Set while the search may hand words over; only the searching thread writes it.
  std::atomic<bool> delivering_{false};
  const std::thread::id searcher_ = std::this_thread::get_id();  // the thread that searches
  std::mutex wakeLock_;  // with wake_: a stop waits for delivering_ to clear
  std::condition_variable wake_;
  bool ended_ = false;  // a stop was seen, or the sink said to end
  std::uint64_t delivered_ = 0;
  std::stop_callback<WaitForWord> waitForWord_;  // last: it may run at once, using the above
};

}  // namespace velk
