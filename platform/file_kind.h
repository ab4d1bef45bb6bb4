// What kind of file a path names, told without opening it for writing and without blocking.
#pragma once

#include <sys/types.h>

#include <string>

namespace velk {

// Why a file of this mode (st_mode) is no regular file ("it is a FIFO, not a regular file",
// "Is a directory"), or nullptr for a regular file.
const char* WhyNotARegularFile(mode_t mode);

// Whether path names a regular file or nothing at all; else false with the reason. Follows
// symbolic links. Never opens the file, so a FIFO or a device there cannot make it wait.
bool RegularFileOrNothing(const std::string& path, std::string* reason);

}  // namespace velk
