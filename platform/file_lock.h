// An exclusive lock on a file that its writers replace (a new file renamed over the old), so
// that processes that read, change and replace it at once lose none of each other's changes.
#pragma once

#include <chrono>
#include <string>

namespace velk {

// Opens the regular file at path (created when missing; read-only when it may not be
// written) and locks it, waiting up to wait while another process holds the lock. The lock
// is on the file that stands at path once it is taken: a file replaced meanwhile is opened
// and locked anew. Returns the descriptor, locked until it is closed; -1 with the reason in
// *error ("PATH: not a regular file", "PATH: another program keeps it locked", "PATH: cannot
// open: REASON").
int OpenLockedFile(const std::string& path, std::chrono::milliseconds wait, std::string* error);

}  // namespace velk
