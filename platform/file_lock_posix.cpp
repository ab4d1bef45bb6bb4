#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/file_lock.h"

namespace velk {
namespace {

std::string Reason(const std::string& path, const std::string& what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

// Waits up to wait for the lock on fd.
bool Lock(int fd, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

int OpenLockedFile(const std::string& path, std::chrono::milliseconds wait, std::string* error) {
  for (;;) {
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      *error = Reason(path, "cannot open");
      return -1;
    }
    struct stat locked {
    }, now{};
    if (fstat(fd, &locked) == 0 && !S_ISREG(locked.st_mode)) {
      close(fd);
      *error = path + ": not a regular file";
      return -1;
    }
    if (!Lock(fd, wait)) {
      *error = errno == EWOULDBLOCK ? path + ": another program keeps it locked"
                                    : Reason(path, "cannot lock");
      close(fd);
      return -1;
    }
    if (stat(path.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
        now.st_ino == locked.st_ino) {
      return fd;
    }
    close(fd);
  }
}

}  // namespace velk
