// Read-only access to whole files: what the engine needs from the operating system.
#pragma once

#include <cstddef>
#include <string>

namespace velk {

// A whole file mapped read-only into memory. Empty files map to {nullptr, 0}.
struct MappedFile {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// Maps the regular file at path (UTF-8) read-only, whole. On failure returns false, leaves
// *file empty and, when error is given, stores the reason ("No such file or directory").
bool MapFileReadOnly(const char* path, MappedFile* file, std::string* error);

// Releases a mapping made by MapFileReadOnly; does nothing for an empty MappedFile.
// Leaves *file empty, so a second call releases nothing.
void UnmapFile(MappedFile* file);

// Reads up to size bytes from the start of the regular file at path with ordinary reads.
// Returns the number of bytes delivered, or -1 when the file cannot be opened or read
// (reason in *error when given).
long ReadFileStart(const char* path, void* buffer, std::size_t size, std::string* error);

}  // namespace velk
