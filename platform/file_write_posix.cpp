// POSIX implementation of file_write.h, with Linux's unnamed files (O_TMPFILE) where the file
// system has them.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

#include "platform/file_kind.h"
#include "platform/file_write.h"

namespace velk {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A name for the new file beside path, hidden and unique enough: ".NAME.XXXXXXXX.tmp".
std::string TemporaryNameBeside(const std::string& path, std::random_device& entropy) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
  return folder + "." + path.substr(folder.size()) + suffix;
}

// The new file. Unnamed (O_TMPFILE) where the file system has them, so that nothing is left
// if the process dies before it is complete; else a hidden file beside path, named in
// *temporary. mode is the one it is created with (less the umask).
struct NewFile {
  int fd = -1;
  std::string temporary;  // empty while unnamed

  bool Create(const std::string& path, mode_t mode, std::random_device& entropy) {
#ifdef O_TMPFILE
    // It is named later through /proc, which must be there.
    if (::access("/proc/self/fd", F_OK) == 0) {
      fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd >= 0) return true;
      // Not on this file system: a named file shows the same errors (no folder, no right).
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
      temporary = TemporaryNameBeside(path, entropy);
      fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd >= 0 || errno != EEXIST) return fd >= 0;
    }
    return false;
  }

  // Gives the complete file a name beside path, if it has none yet.
  bool Name(const std::string& path, std::random_device& entropy) {
    if (!temporary.empty()) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = TemporaryNameBeside(path, entropy);
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  // Removes what was written: the name, if it has one; an unnamed file goes with its fd.
  void Discard() {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
  }

  ~NewFile() {
    if (fd >= 0) ::close(fd);
  }
};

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

// Whether the caller may follow the link at path, owned by owner, as the kernel's rule for
// links in shared folders decides for open(): in a sticky folder that everyone may write to,
// only its own links and the folder owner's. Else false with the reason.
bool MayFollow(const std::string& path, uid_t owner, std::string* error) {
  struct stat folder;
  if (::stat(FolderOf(path).c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  if (!shared || owner == ::geteuid() || owner == folder.st_uid) return true;
  *error = "cannot write through " + path +
           ": it is another user's symbolic link in a folder that everyone may write to";
  return false;
}

// Where a write to path lands: path itself, or the end of the symbolic links it starts.
// False with the reason when the chain loops, cannot be read, passes a link the caller may
// not follow, or leads to a descriptor's name (/dev/stdout), whose file is not to be replaced.
bool FollowLinks(const std::string& path, std::string* target, std::string* error) {
  *target = path;
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat st;
    if (::lstat(target->c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (links > 0 && DescriptorNamedBy(*target)) {
      *error = "cannot write through " + path + ": it leads to " + *target +
               ", a name of an open file; name the file itself";
      return false;
    }
    if (!MayFollow(*target, st.st_uid, error)) return false;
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

// Gives the new file the owner, group and permission bits of the one it replaces, as far as
// the caller may: the group's bits go when the group cannot be kept. Set-user-ID, set-group-ID
// and sticky bits are not carried over.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  mode_t mode = old.st_mode & 0777;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, -1, old.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(S_IRWXG);
  }
  ::fchmod(fd, mode);
}

// Holds SIGINT, SIGTERM and SIGHUP back from this thread while it lives: they stay pending
// and come when it ends. The signals of a program that blocks them elsewhere (velk-cli's
// helper threads block every signal) reach only the thread that writes.
class HeldSignals {
 public:
  HeldSignals() {
    sigemptyset(&held_);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held_, s);
    pthread_sigmask(SIG_BLOCK, &held_, &previous_);
  }
  ~HeldSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // Whether one of them has come, for the process or this thread, and waits.
  bool Pending() const {
    sigset_t pending;
    if (sigpending(&pending) != 0) return false;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
      if (sigismember(&pending, s) == 1 && sigismember(&previous_, s) != 1) return true;
    }
    return false;
  }

 private:
  sigset_t held_;
  sigset_t previous_;
};

}  // namespace

std::optional<int> DescriptorNamedBy(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  std::string_view number;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
    if (path.starts_with(prefix)) number = std::string_view(path).substr(prefix.size());
  }
  const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
  if (path.starts_with(own)) number = std::string_view(path).substr(own.size());
  int fd = -1;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), fd);
  if (number.empty() || ec != std::errc() || end != number.data() + number.size() || fd < 0) {
    return std::nullopt;
  }
  return fd;
}

bool WriteFileAtomically(const std::string& requested, const void* data, std::size_t size,
                         std::string* error) {
  std::string path;
  if (!FollowLinks(requested, &path, error)) return false;
  struct stat old;
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (const char* why = replacing ? WhyNotARegularFile(old.st_mode) : nullptr) {
    *error = "cannot replace " + path + ": " + why;
    return false;
  }
  const HeldSignals held;
  std::random_device entropy;
  NewFile file;
  // A file that replaces another is private until it has that one's mode.
  if (!file.Create(path, replacing ? 0600 : 0666, entropy)) {
    *error = "cannot create a file in " + FolderOf(path) + ": " + std::strerror(errno);
    return false;
  }
  if (replacing) KeepOwnerAndMode(file.fd, old);
  if (!WriteAll(file.fd, data, size) || ::fsync(file.fd) != 0) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    file.Discard();
    return false;
  }
  if (held.Pending()) {
    *error = "cannot write " + path + ": interrupted by a signal";
    file.Discard();
    return false;
  }
  if (!file.Name(path, entropy)) {
    *error = "cannot create a file in " + FolderOf(path) + ": " + std::strerror(errno);
    return false;
  }
  if (::rename(file.temporary.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + ": " + std::strerror(errno);
    file.Discard();
    return false;
  }
  file.temporary.clear();
  SyncFolder(FolderOf(path));
  return true;
}

}  // namespace velk
