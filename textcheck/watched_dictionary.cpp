#include "textcheck/watched_dictionary.h"

#include <chrono>
#include <thread>

namespace velk::cli {
namespace {

using namespace std::chrono_literals;

// How long a file that does not open is given to become whole, and how often it is tried.
constexpr auto kSettleTime = 2s;
constexpr auto kRetryEvery = 50ms;

}  // namespace

WatchedDictionary::State WatchedDictionary::Check(Error* error) {
  if (Unchanged()) return State::kSame;
  // A reader that goes on after a loss (the Enchant provider) waits for the file once only.
  const auto deadline = std::chrono::steady_clock::now() + (lost_ ? 0s : kSettleTime);
  for (;;) {
    std::optional<Dictionary> reopened = Dictionary::Open(path_, error);
    // A file that changes while it is opened is opened once more.
    if (reopened && reopened->StillAt(path_)) {
      dictionary_ = std::move(*reopened);
      lost_ = false;
      return State::kReloaded;
    }
    if (reopened) *error = {ErrorCode::kChangedOnDisk, "the file keeps changing"};
    if (std::chrono::steady_clock::now() >= deadline) {
      lost_ = true;
      return State::kLost;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

}  // namespace velk::cli
