#include "cli/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/interrupt.h"

namespace velk::cli {
namespace {

constexpr std::size_t kReadBytes = 64 * 1024;

}  // namespace

LineReader::LineReader(int fd, std::string name, bool ownsFd)
    : fd_(fd), name_(std::move(name)), ownsFd_(ownsFd) {}

LineReader::~LineReader() {
  if (ownsFd_ && fd_ >= 0) ::close(fd_);
}

LineReader::LineReader(LineReader&& other) noexcept
    : fd_(other.fd_),
      name_(std::move(other.name_)),
      ownsFd_(other.ownsFd_),
      buffer_(std::move(other.buffer_)),
      start_(other.start_),
      maxLineBytes_(other.maxLineBytes_),
      lineNumber_(other.lineNumber_),
      ended_(other.ended_),
      cut_(other.cut_),
      skipping_(other.skipping_),
      lineEnded_(other.lineEnded_),
      keepByteOrderMark_(other.keepByteOrderMark_),
      error_(std::move(other.error_)) {
  other.fd_ = -1;
}

LineReader LineReader::Open(const std::string& path) {
  if (path == "-") return LineReader(STDIN_FILENO, "(standard input)", false);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  LineReader reader(fd, path, true);
  if (fd < 0) {
    reader.error_ = path + ": cannot open: " + std::strerror(errno);
    reader.ended_ = true;
  }
  return reader;
}

bool LineReader::Next(std::string_view* line) {
  if (!NextLine(line)) return false;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (lineNumber_ == 1 && !keepByteOrderMark_ && line->starts_with(kByteOrderMark)) {
    line->remove_prefix(kByteOrderMark.size());
  }
  return true;
}

bool LineReader::NextLine(std::string_view* line) {
  while (true) {
    const std::size_t end = buffer_.find('\n', start_);
    if (skipping_) {
      start_ = end == std::string::npos ? buffer_.size() : end + 1;
      skipping_ = end == std::string::npos;
      if (skipping_ && (ended_ || !Fill())) return false;
      continue;
    }
    if ((end == std::string::npos ? buffer_.size() : end) - start_ > maxLineBytes_) {
      *line = std::string_view(buffer_).substr(start_, maxLineBytes_);
      start_ += maxLineBytes_;
      cut_ = skipping_ = true;
      ++lineNumber_;
      return true;
    }
    cut_ = false;
    if (end != std::string::npos || (ended_ && start_ < buffer_.size())) {
      const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
      lineEnded_ = end != std::string::npos;
      *line = std::string_view(buffer_).substr(start_, stop - start_);
      start_ = end == std::string::npos ? buffer_.size() : end + 1;
      ++lineNumber_;
      return true;
    }
    if (ended_ || !Fill()) return false;
  }
}

bool LineReader::ReadAll(std::string* text) {
  while (!ended_) Fill();
  text->append(buffer_, start_);
  start_ = buffer_.size();
  return error_.empty();
}

// Reads one more block after what is left of the buffer. False when there is nothing more
// to read now: the end, an error or Ctrl-C.
bool LineReader::Fill() {
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t held = buffer_.size();
  buffer_.resize(held + kReadBytes);
  ssize_t n;
  do {
    n = ::read(fd_, buffer_.data() + held, kReadBytes);
  } while (n < 0 && errno == EINTR && !InterruptStop::Interrupted());
  const int readErrno = errno;
  buffer_.resize(held + (n > 0 ? static_cast<std::size_t>(n) : 0));
  if (n > 0) return true;
  ended_ = true;
  if (n < 0 && readErrno != EINTR) error_ = name_ + ": " + std::strerror(readErrno);
  // What is left without a '\n' is the last line, unless the input failed.
  if (n < 0) buffer_.clear();
  return n == 0 && !buffer_.empty();
}

}  // namespace velk::cli
