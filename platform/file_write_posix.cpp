// POSIX implementation of file_write.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/file_write.h"

namespace velk {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Opens a new file, named after path but hidden and unique, in path's folder. open() applies
// the umask to 0666, as for any file a program creates. Returns -1 with errno set on failure.
int CreateTemporaryBeside(const std::string& path, std::string* temporary) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(folder.size());
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
    *temporary = folder + "." + name + suffix;
    const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here loses nothing already in place.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The links a path may pass through before the chain counts as a loop (Linux's own limit).
constexpr int kMaxLinks = 40;

// Where a write to path lands: path itself, or the end of the symbolic links it starts.
// False with the reason when the chain loops or cannot be read.
bool FollowLinks(const std::string& path, std::string* target, std::string* error) {
  *target = path;
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat st;
    if (::lstat(target->c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string next(std::max<std::size_t>(static_cast<std::size_t>(st.st_size), 4096) + 1, '\0');
    const ssize_t n = ::readlink(target->c_str(), next.data(), next.size());
    if (n < 0) {
      *error = "cannot follow " + *target + ": " + std::strerror(errno);
      return false;
    }
    next.resize(static_cast<std::size_t>(n));
    // A relative link is relative to the link's own folder.
    *target = next.starts_with("/") || target->find('/') == std::string::npos
                  ? next
                  : FolderOf(*target) + "/" + next;
  }
  *error = "cannot follow " + path + ": " + std::strerror(ELOOP);
  return false;
}

// Why path may not be replaced, or empty when it may (a regular file, or nothing yet).
std::string WhyNotReplaceable(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(st.st_mode)) return "it is a FIFO, not a regular file";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

}  // namespace

bool WriteFileAtomically(const std::string& requested, const void* data, std::size_t size,
                         std::string* error) {
  std::string path;
  if (!FollowLinks(requested, &path, error)) return false;
  if (const std::string why = WhyNotReplaceable(path); !why.empty()) {
    *error = "cannot replace " + path + ": " + why;
    return false;
  }
  std::string temporary;
  const int fd = CreateTemporaryBeside(path, &temporary);
  if (fd < 0) {
    *error = "cannot create a file in " + FolderOf(path) + ": " + std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace velk
