// The stop request of the background searches.
#pragma once

#include <atomic>

namespace velk {

// Cleared before a search starts; set (from any thread) to make it unwind at its next visit
// without adding anything more. The search's list then holds whole entries only.
extern std::atomic<bool> stopRequested;

}  // namespace velk
