// A signal handler may not call request_stop() (it takes locks and runs callbacks), so the
// handler writes one byte to a pipe, which write(2) may do in a handler, and a small thread
// that reads the pipe requests the stop. The thread blocks every signal, so SIGINT lands on
// the main thread, whose blocking read then returns EINTR; sigaction without SA_RESTART makes
// it so. (A thread in sigwait() with SIGINT blocked everywhere would leave that read asleep.)
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/interrupt_stop.h"
#include "platform/signal_state.h"

namespace velk {
namespace {

constexpr char kInterruptByte = 'i';

extern "C" void OnInterrupt(int) {
  const int savedErrno = errno;
  SignalState& signals = Signals();
  signals.interruptSeen.store(true);
  const int fd = signals.interruptPipe.load();
  if (fd >= 0) (void)!::write(fd, &kInterruptByte, 1);
  errno = savedErrno;
}

bool SigintIgnored() {
  struct sigaction current = {};
  return sigaction(SIGINT, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

InterruptStop::InterruptStop() {
  if (SigintIgnored() || ::pipe2(pipe_, O_CLOEXEC) != 0) return;
  // Non-blocking, so the handler never waits on a full pipe (a byte there already says it).
  ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);  // the waiter starts with every signal blocked
  waiter_ = std::thread([this] {
    char byte;
    while (true) {
      const ssize_t n = ::read(pipe_[0], &byte, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // the write end is closed: the stop is over
      source_.request_stop();
    }
  });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  Signals().interruptPipe.store(pipe_[1]);
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a read in progress returns EINTR
  sigaction(SIGINT, &action, nullptr);
}

InterruptStop::~InterruptStop() {
  if (!waiter_.joinable()) return;
  // The handler runs only on this thread (the waiter blocks SIGINT), so once the default is
  // back no handler can be half-way through writing to the pipe closed below.
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  Signals().interruptPipe.store(-1);
  ::close(pipe_[1]);
  waiter_.join();
  ::close(pipe_[0]);
}

bool InterruptStop::Interrupted() { return Signals().interruptSeen.load(); }

}  // namespace velk
