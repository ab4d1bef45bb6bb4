// Replacing a whole file at once, so that readers see the old file or the new one, never a
// half-written one.
#pragma once

#include <cstddef>
#include <string>

namespace velk {

// Writes size bytes to a new temporary file in path's folder, flushes it to the disk and
// renames it to path (UTF-8), replacing any regular file there. The new file gets the mode of
// a newly created file (0666 less the umask). A symbolic link at path is followed: its target
// is replaced, atomically in the same way, and the link stays. A FIFO, a device, a socket or
// a folder at path (or at the link's end) is refused: nothing may be put in their place. On
// failure returns false with the reason in *error ("cannot create a file in /dir: Permission
// denied", "cannot replace /dev/full: it is a device, not a regular file"); the temporary
// file is gone and whatever was at path is untouched.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string* error);

}  // namespace velk
