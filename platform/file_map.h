// Read-only access to whole files: what the engine needs from the operating system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velk {

// A whole file mapped read-only into memory. Empty files map to {nullptr, 0}.
struct MappedFile {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  int descriptor = -1;          // the file, kept open to tell later whether it changed
  std::int64_t modifiedNs = 0;  // its modification time when mapped
};

// Maps the regular file at path (UTF-8) read-only, whole. On failure returns false, leaves
// *file empty and, when error is given, stores the reason ("No such file or directory").
//
// Another program may cut the file short while it is mapped. Reading a page that the file
// no longer holds then yields zeros instead of ending the process with SIGBUS, and
// MappedFileChanged says so.
bool MapFileReadOnly(const char* path, MappedFile* file, std::string* error);

// True when the mapped file is no longer what was mapped: its size or modification time
// differ (it was written or cut short in place), or a read found one of its pages gone.
// A file replaced by rename is not changed: the mapping still holds the old one whole.
bool MappedFileChanged(const MappedFile& file);

// True when path no longer names the mapped file: another file was renamed over it, or it was
// removed. One stat and one fstat.
bool MappedFileReplaced(const MappedFile& file, const char* path);

// Releases a mapping made by MapFileReadOnly; does nothing for an empty MappedFile.
// Leaves *file empty, so a second call releases nothing.
void UnmapFile(MappedFile* file);

// Reads up to size bytes from the start of the regular file at path with ordinary reads.
// Returns the number of bytes delivered, or -1 when the file cannot be opened or read
// (reason in *error when given).
long ReadFileStart(const char* path, void* buffer, std::size_t size, std::string* error);

}  // namespace velk
