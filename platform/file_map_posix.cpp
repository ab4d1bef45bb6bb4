// POSIX implementation of file_map.h.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_kind.h"
#include "platform/file_map.h"
#include "platform/bus_fault_guard.h"

namespace velk {
namespace {

void SetError(std::string* error, const char* reason) {
  if (error) *error = reason;
}

// Opens path for reading and makes sure it is a regular file; -1 on failure. The open does
// not block, so a FIFO (which would wait for a writer) or a device is refused at once.
int OpenRegularFile(const char* path, struct stat* st, std::string* error) {
  if (path == nullptr || *path == '\0') {
    SetError(error, "empty path");
    return -1;
  }
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    SetError(error, std::strerror(errno));
    return -1;
  }
  if (::fstat(fd, st) != 0) {
    SetError(error, std::strerror(errno));
    ::close(fd);
    return -1;
  }
  if (const char* why = WhyNotARegularFile(st->st_mode)) {
    SetError(error, why);
    ::close(fd);
    return -1;
  }
  // Reads of a regular file never wait anyway; the flag goes so that they are plain reads.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::int64_t ModifiedNs(const struct stat& st) {
  return std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

bool MapFileReadOnly(const char* path, MappedFile* file, std::string* error) {
  *file = MappedFile{};
  struct stat st;
  const int fd = OpenRegularFile(path, &st, error);
  if (fd < 0) return false;
  const auto size = static_cast<std::size_t>(st.st_size);
  if (size == 0) {
    ::close(fd);
    return true;
  }
  void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (view == MAP_FAILED) {
    SetError(error, std::strerror(errno));
    ::close(fd);
    return false;
  }
  GuardMapping(view, size);
  file->data = static_cast<const unsigned char*>(view);
  file->size = size;
  file->descriptor = fd;
  file->modifiedNs = ModifiedNs(st);
  return true;
}

bool MappedFileChanged(const MappedFile& file) {
  if (file.data == nullptr) return false;
  if (MappingLostPages(file.data)) return true;
  struct stat st;
  if (::fstat(file.descriptor, &st) != 0) return true;
  return static_cast<std::size_t>(st.st_size) != file.size || ModifiedNs(st) != file.modifiedNs;
}

bool MappedFileReplaced(const MappedFile& file, const char* path) {
  if (file.data == nullptr) return false;
  struct stat mapped, named;
  if (::fstat(file.descriptor, &mapped) != 0 || ::stat(path, &named) != 0) return true;
  return mapped.st_dev != named.st_dev || mapped.st_ino != named.st_ino;
}

void UnmapFile(MappedFile* file) {
  if (file->data != nullptr) {
    UnguardMapping(file->data);
    ::munmap(const_cast<unsigned char*>(file->data), file->size);
    ::close(file->descriptor);
  }
  *file = MappedFile{};
}

long ReadFileStart(const char* path, void* buffer, std::size_t size, std::string* error) {
  struct stat st;
  const int fd = OpenRegularFile(path, &st, error);
  if (fd < 0) return -1;
  std::size_t got = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (got < size) {
    const ssize_t n = ::read(fd, out + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetError(error, std::strerror(errno));
      ::close(fd);
      return -1;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return static_cast<long>(got);
}

}  // namespace velk
