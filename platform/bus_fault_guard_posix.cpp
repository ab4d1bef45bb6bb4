// POSIX implementation of bus_fault_guard.h: a SIGBUS handler and a fixed table of guarded
// mappings (in signal_state.h) that the handler reads with lock-free atomics only.
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

#include "platform/bus_fault_guard.h"
#include "platform/signal_state.h"

namespace velk {
namespace {

// The guarded mapping that holds address, or null.
GuardedMapping* MappingHolding(std::uintptr_t address) {
  for (GuardedMapping& mapping : Signals().guarded) {
    if (mapping.state.load() != kSlotGuarded) continue;
    if (address >= mapping.begin.load() && address < mapping.end.load()) return &mapping;
  }
  return nullptr;
}

// Hands a SIGBUS that is not ours to the action that was there before the guard, which stays
// installed. Only async-signal-safe calls: pthread_sigmask, sigaction, raise.
void PassOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction& previous = Signals().previousBusAction;
  const bool takesInfo = (previous.sa_flags & SA_SIGINFO) != 0;
  if (takesInfo || (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN)) {
    sigset_t blocked;
    ::pthread_sigmask(SIG_BLOCK, &previous.sa_mask, &blocked);  // as if it ran by itself
    if (takesInfo) {
      previous.sa_sigaction(signal, info, context);
    } else {
      previous.sa_handler(signal);
    }
    ::pthread_sigmask(SIG_SETMASK, &blocked, nullptr);
    return;
  }
  // A sent signal that was ignored stays ignored. A real fault cannot be ignored (the read
  // would fault again forever), and the default ends the process: that one fault meets the
  // default action, raised again (a sent signal) or run again (a fault, when this returns).
  if (previous.sa_handler == SIG_IGN && info->si_code <= 0) return;
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(SIGBUS, &fallback, nullptr);
  if (info->si_code <= 0) ::raise(signal);
}

extern "C" void OnBusError(int signal, siginfo_t* info, void* context) {
  // Only a fault has an address; a SIGBUS sent by kill() or raise() is never ours.
  const bool fault = info->si_code > 0;
  if (!fault || !HandleLostPage(info->si_addr)) PassOn(signal, info, context);
}

void InstallHandlerOnce() {
  SignalState& signals = Signals();
  std::call_once(signals.busHandlerInstalled, [&signals] {
    signals.pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action = {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;  // on the thread's signal stack, if it has one
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &signals.previousBusAction);
  });
}

GuardedMapping* Find(const void* begin) {
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  for (GuardedMapping& mapping : Signals().guarded) {
    if (mapping.state.load() == kSlotGuarded && mapping.begin.load() == address) return &mapping;
  }
  return nullptr;
}

}  // namespace

// Maps zero pages from the faulting page to the end of the mapping (every page behind a lost
// one is past the file's end too). POSIX does not list mmap among the calls a signal handler
// may make; on Linux it is a plain system call, which touches no lock or state of the C
// library, so it is safe here.
bool HandleLostPage(const void* faultAddress) {
  const auto address = reinterpret_cast<std::uintptr_t>(faultAddress);
  GuardedMapping* mapping = MappingHolding(address);
  const std::uintptr_t pageSize = Signals().pageSize;
  if (mapping == nullptr || pageSize == 0) return false;
  const std::uintptr_t page = address & ~(pageSize - 1);
  void* zeros = ::mmap(reinterpret_cast<void*>(page), mapping->end.load() - page, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  if (zeros == MAP_FAILED) return false;
  mapping->lostPages.store(true);
  return true;  // the read runs again, on zeros
}

bool GuardMapping(const void* begin, std::size_t size) {
  InstallHandlerOnce();
  const std::uintptr_t pageSize = Signals().pageSize;
  for (GuardedMapping& mapping : Signals().guarded) {
    int expected = kSlotFree;
    if (!mapping.state.compare_exchange_strong(expected, kSlotChanging)) continue;
    const auto address = reinterpret_cast<std::uintptr_t>(begin);
    mapping.begin.store(address);
    mapping.end.store(address + (size + pageSize - 1) / pageSize * pageSize);
    mapping.lostPages.store(false);
    mapping.state.store(kSlotGuarded);
    return true;
  }
  return false;
}

void UnguardMapping(const void* begin) {
  if (GuardedMapping* mapping = Find(begin)) {
    mapping->state.store(kSlotChanging);
    mapping->begin.store(0);
    mapping->end.store(0);
    mapping->state.store(kSlotFree);
  }
}

bool MappingLostPages(const void* begin) {
  const GuardedMapping* mapping = Find(begin);
  return mapping != nullptr && mapping->lostPages.load();
}

}  // namespace velk
