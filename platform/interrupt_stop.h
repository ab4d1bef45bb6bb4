// Ctrl-C as a stop request: while an InterruptStop lives, SIGINT asks the searches that run
// with its token to stop (they return soon, with what they found) instead of ending the
// process, and a blocking read of the input returns with EINTR.
#pragma once

#include <stop_token>
#include <thread>

namespace velk {

// At most one at a time. A SIGINT that the process inherited as ignored stays ignored
// (as sleep and grep leave it): the token then never stops.
class InterruptStop {
 public:
  InterruptStop();
  ~InterruptStop();  // SIGINT then acts as it did before
  InterruptStop(const InterruptStop&) = delete;
  InterruptStop& operator=(const InterruptStop&) = delete;

  std::stop_token token() const { return source_.get_token(); }
  // True once SIGINT has come (even before the token shows the stop).
  static bool Interrupted();

 private:
  std::stop_source source_;
  int pipe_[2] = {-1, -1};  // the handler writes a byte to [1]; the waiter reads [0]
  std::thread waiter_;
};

}  // namespace velk
