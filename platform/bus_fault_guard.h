// Mapped files whose lost pages read as zeros. When another program cuts a mapped file
// short, touching a page past its new end raises SIGBUS; for a guarded mapping the handler
// puts zero pages there instead, so the read goes on (zero cells are free cells, which no
// walk follows), and records that pages were lost. Other SIGBUS go to the action that was
// there before the first guard, and the handler stays installed.
#pragma once

#include <cstddef>

namespace velk {

// Guards the mapping [begin, begin + size). Returns false when too many mappings are
// guarded already (the mapping then works unguarded).
bool GuardMapping(const void* begin, std::size_t size);

// Stops guarding the mapping that starts at begin. REQUIRES: no read of it is running.
void UnguardMapping(const void* begin);

// True when a read of the guarded mapping at begin found pages gone.
bool MappingLostPages(const void* begin);

// For a SIGBUS at faultAddress: when it lies in a guarded mapping, puts zero pages from there
// to the mapping's end, records the loss and returns true (the read then runs again, on
// zeros); else returns false and does nothing. Async-signal-safe.
bool HandleLostPage(const void* faultAddress);

}  // namespace velk
