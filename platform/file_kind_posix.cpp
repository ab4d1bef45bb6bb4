// POSIX implementation of file_kind.h.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/file_kind.h"

namespace velk {

const char* WhyNotARegularFile(mode_t mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

bool RegularFileOrNothing(const std::string& path, std::string* reason) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return true;
  const char* why = WhyNotARegularFile(st.st_mode);
  if (why != nullptr && reason != nullptr) *reason = why;
  return why == nullptr;
}

namespace {

std::optional<FileIdentity> IdentityOf(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

}  // namespace

std::optional<FileIdentity> RegularFileAt(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? IdentityOf(st) : std::nullopt;
}

std::optional<FileIdentity> RegularFileOn(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 ? IdentityOf(st) : std::nullopt;
}

bool SameOpenFile(int a, int b) {
  struct stat first, second;
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace velk
