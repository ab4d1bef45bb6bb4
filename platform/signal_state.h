// What the process's signal handlers read and write: the one state outside values. A handler
// is handed no pointer of ours, only the signal and its faulting address, so what it needs
// must live at namespace scope. It holds lock-free atomics, which a handler may touch, and
// what is set once before a handler is installed; nothing else. For platform/ alone: the
// SIGINT handler (interrupt_stop_posix.cpp) and the SIGBUS guard (bus_fault_guard_posix.cpp).
#pragma once

#include <signal.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace velk {

static_assert(std::atomic<std::uintptr_t>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler may touch only lock-free atomics");

// Dictionaries open at once in one process: a program has a few; past this many a mapping
// still works, unguarded.
inline constexpr int kMaxGuardedMappings = 64;

enum GuardSlotState { kSlotFree, kSlotChanging, kSlotGuarded };

struct GuardedMapping {
  std::atomic<int> state{kSlotFree};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};  // past the last mapped page
  std::atomic<bool> lostPages{false};
};

struct SignalState {
  // Ctrl-C.
  std::atomic<int> interruptPipe{-1};      // where the handler writes a byte; -1 when none
  std::atomic<bool> interruptSeen{false};  // SIGINT has come
  // The SIGBUS guard.
  GuardedMapping guarded[kMaxGuardedMappings];
  std::uintptr_t pageSize = 0;            // set before the handler is installed
  struct sigaction previousBusAction {};  // what SIGBUS did before the handler; the same
  std::once_flag busHandlerInstalled;
};

// The process's one SignalState. Async-signal-safe.
SignalState& Signals();

}  // namespace velk
