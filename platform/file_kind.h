// What kind of file a path names, told without opening it for writing and without blocking.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace velk {

// Why a file of this mode (st_mode) is no regular file ("it is a FIFO, not a regular file",
// "Is a directory"), or nullptr for a regular file.
const char* WhyNotARegularFile(mode_t mode);

// Whether path names a regular file or nothing at all; else false with the reason. Follows
// symbolic links. Never opens the file, so a FIFO or a device there cannot make it wait.
bool RegularFileOrNothing(const std::string& path, std::string* reason);

// Which regular file a path (following symbolic links) or a descriptor stands for: two names
// with the same identity are one file, hard links included.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file at path; nothing when there is none.
std::optional<FileIdentity> RegularFileAt(const std::string& path);

// The identity of the regular file open on fd; nothing when fd is no regular file.
std::optional<FileIdentity> RegularFileOn(int fd);

// Whether descriptors a and b are open on one file, pipe or terminal: standard error merged
// into standard output, as Emacs starts its spell checker.
bool SameOpenFile(int a, int b);

}  // namespace velk
