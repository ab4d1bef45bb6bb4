// How a search hands its words to the sink and learns that it must stop. Once request_stop()
// has returned on the search's stop source, no word reaches the sink: a stop that comes while
// the search delivers is waited for until the search sees it (at its next visit or word),
// one that comes before is seen before any word is handed over. A block sink's words go into
// its buffer, and the block to the sink when it is full and when the search ends or stops.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <span>
#include <stop_token>
#include <string_view>
#include <thread>

#include "velk/search.h"

namespace velk {

class Delivery {
 public:
  Delivery(ResultSink& sink, std::stop_token stop)
      : sink_(&sink), stop_(std::move(stop)), waitForWord_(stop_, WaitForWord{this}) {}
  // REQUIRES: blocks.Buffer() holds at least kMinBlockBytes.
  Delivery(BlockSink& blocks, std::stop_token stop)
      : blocks_(&blocks), stop_(std::move(stop)), waitForWord_(stop_, WaitForWord{this}) {
    const std::span<char> buffer = blocks.Buffer();
    blockBegin_ = blockEnd_ = buffer.data();
    blockLimit_ = buffer.data() + buffer.size() - (kMaxWordBytes + 1);
  }
  ~Delivery() {
    if (!ended_) HandOverBlock();
    StopDelivering();
  }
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
      if (blocks_ != nullptr && stop_.stop_requested()) {
        End();
        return false;
      }
    }
    if (blocks_ != nullptr) {
      // A stop that comes from here on waits for the search, which hands over the block
      // when it sees the stop: no test of it at every word.
      ++delivered_;
      CopyWord(word, blockEnd_);
      blockEnd_ += word.size();
      *blockEnd_++ = '\0';
      return blockEnd_ <= blockLimit_ || HandOverBlock();
    }
    if (stop_.stop_requested()) {
      End();
      return false;
    }
    ++delivered_;
    if (!sink_->AddSuggestion(word, distance)) {
      End();
      return false;
    }
    return true;
  }

  // How many words the sink has been handed.
  std::uint64_t Delivered() const { return delivered_; }

 private:
  // No word is delivered after this; a block sink gets the words of its buffer first.
  void End() {
    if (!ended_) HandOverBlock();
    ended_ = true;
    StopDelivering();
  }

  // Copies word to out, eight bytes at a time, the last eight (or four) overlapping the ones
  // before: words are short, and a call to memcpy costs more than the copy.
  static void CopyWord(std::string_view word, char* out) {
    const char* const in = word.data();
    const std::size_t n = word.size();
    if (n < 8) {
      if (n >= 4) {
        std::uint32_t four;
        std::memcpy(&four, in, 4);
        std::memcpy(out, &four, 4);
        std::memcpy(&four, in + n - 4, 4);
        std::memcpy(out + n - 4, &four, 4);
      } else {
        for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
      }
      return;
    }
    std::uint64_t eight;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&eight, in + i, 8);
      std::memcpy(out + i, &eight, 8);
    }
    std::memcpy(&eight, in + n - 8, 8);
    std::memcpy(out + n - 8, &eight, 8);
  }

  // Hands the block sink the words written into its buffer, if any. Returns false, and ends
  // the search, once the sink says to end.
  bool HandOverBlock() {
    if (blocks_ == nullptr || blockEnd_ == blockBegin_) return true;
    const std::string_view words(blockBegin_, static_cast<std::size_t>(blockEnd_ - blockBegin_));
    blockEnd_ = blockBegin_;
    if (blocks_->TakeBlock(words)) return true;
    ended_ = true;
    StopDelivering();
    return false;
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

  ResultSink* sink_ = nullptr;  // one of the two
  BlockSink* blocks_ = nullptr;
  char* blockBegin_ = nullptr;  // blocks_'s buffer
  char* blockEnd_ = nullptr;    // the end of the words written into it
  char* blockLimit_ = nullptr;  // the last place a word may end, with room for one more after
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
