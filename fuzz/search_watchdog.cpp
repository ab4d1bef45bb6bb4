// One thread for the whole run: starting a thread per search would cost more than most
// searches do.
#include "fuzz/search_watchdog.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace velk::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

struct Watch {
  std::mutex mutex;
  std::condition_variable changed;
  bool watching = false;         // a search is being timed
  std::uint64_t generation = 0;  // bumped when a timed search starts and when it ends
  Clock::time_point deadline;    // when to stop the timed search
  std::stop_source stop;         // the timed search's
};

// Waits on generations, not on watching alone: a search may end and the next one start
// before this thread wakes, and the next one must be timed too.
void WatchSearches(Watch* watch) {
  std::unique_lock<std::mutex> lock(watch->mutex);
  for (;;) {
    watch->changed.wait(lock, [watch] { return watch->watching; });
    const std::uint64_t timed = watch->generation;
    const auto ended = [watch, timed] { return watch->generation != timed; };
    if (!watch->changed.wait_until(lock, watch->deadline, ended)) {
      watch->stop.request_stop();
      watch->changed.wait(lock, ended);
    }
  }
}

// Never destroyed: the thread waits on it until the process ends, and destroying a
// condition variable that a thread waits on blocks the exit.
Watch& TheWatch() {
  static Watch* const watch = [] {
    auto* created = new Watch;
    std::thread(WatchSearches, created).detach();
    return created;
  }();
  return *watch;
}

}  // namespace

SearchWatchdog::SearchWatchdog(std::chrono::milliseconds budget) {
  Watch& watch = TheWatch();
  {
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.stop = stop_;
    watch.deadline = Clock::now() + budget;
    watch.watching = true;
    ++watch.generation;
  }
  watch.changed.notify_all();
}

SearchWatchdog::~SearchWatchdog() {
  Watch& watch = TheWatch();
  {
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.watching = false;
    ++watch.generation;
  }
  watch.changed.notify_all();
}

}  // namespace velk::fuzz
