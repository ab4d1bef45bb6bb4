// Replacing a whole file at once, so that readers see the old file or the new one, never a
// half-written one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace velk {

// Writes size bytes to a new file in path's folder, flushes it to the disk and renames it to
// path (UTF-8), replacing any regular file there.
//
// A file replaced keeps its permission bits, and its owner and group where the caller may
// give them; where it may not, the bits of the group are dropped, so the file is never open
// to more users than before. A new file gets the mode of a newly created one (0666 less the
// umask).
//
// A symbolic link at path is followed: its target is replaced in the same way, and the link
// stays. As the kernel's rule for shared folders has it (fs.protected_symlinks), a link in a
// sticky folder that everyone may write to (/tmp) is followed only when it is the caller's
// own or the folder owner's; another user's is refused. A FIFO, a device, a socket or a folder
// at path (or at the link's end) is refused: nothing may be put in their place.
//
// The new bytes stay unnamed until they are complete where the file system allows it, so a
// process killed meanwhile leaves nothing behind. SIGINT, SIGTERM and SIGHUP wait while the
// file is written; one that came meanwhile ends the write without replacing anything (the
// new bytes are removed) and is then delivered.
//
// On failure returns false with the reason in *error ("cannot create a file in /dir:
// Permission denied", "cannot replace /dev/full: it is a device, not a regular file"); the
// new bytes are gone and whatever was at path is untouched.
bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                         std::string* error);

// The open descriptor of this process that path names, when it names one by a name the
// system gives descriptors: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N or
// /proc/self/fd/N. Such a path leads to whatever the descriptor was opened on; writing means
// writing to the descriptor, never replacing that file.
std::optional<int> DescriptorNamedBy(const std::string& path);

}  // namespace velk
