#include "cli_support/line_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/interrupt_stop.h"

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
      inLine_(other.inLine_),
      missing_(other.missing_),
      error_(std::move(other.error_)) {
  other.fd_ = -1;
}

LineReader LineReader::Open(const std::string& path) {
  if (path == "-") return LineReader(STDIN_FILENO, "(standard input)", false);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  LineReader reader(fd, path, true);
  if (fd < 0) {
    reader.missing_ = errno == ENOENT;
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

bool LineReader::NextPiece(std::string_view* piece, bool* startsLine) {
  while (true) {
    const std::size_t end = buffer_.find('\n', start_);
    std::size_t stop = end;
    bool lineGoesOn = false;
    if (end == std::string::npos && buffer_.size() - start_ >= kMaxLineBytes) {
      // Up to the last blank of the window; without one, at a character's end.
      const std::string_view window = std::string_view(buffer_).substr(start_, kMaxLineBytes);
      std::size_t cut = window.find_last_of(" \t");
      if (cut == std::string_view::npos) {
        cut = kMaxLineBytes - 1;
        while (cut > 0 && (static_cast<unsigned char>(window[cut]) & 0xC0) == 0x80) --cut;
      }
      stop = start_ + cut + 1;
      lineGoesOn = true;
    } else if (end == std::string::npos) {
      if (!ended_ && Fill()) continue;
      if (start_ >= buffer_.size()) return false;
      stop = buffer_.size();  // the last line, without its '\n'
    }
    *piece = std::string_view(buffer_).substr(start_, stop - start_);
    *startsLine = !inLine_;
    if (*startsLine) ++lineNumber_;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (lineNumber_ == 1 && *startsLine && piece->starts_with(kByteOrderMark)) {
      piece->remove_prefix(kByteOrderMark.size());
    }
    inLine_ = lineGoesOn;
    start_ = lineGoesOn ? stop : std::min(stop + 1, buffer_.size());
    return true;
  }
}

bool LineReader::LooksBinary() {
  if (buffer_.empty() && !ended_) Fill();
  constexpr std::size_t kBinaryCheckBytes = 32 * 1024;
  const std::size_t size = std::min(buffer_.size() - start_, kBinaryCheckBytes);
  return std::string_view(buffer_).substr(start_, size).find('\0') != std::string_view::npos;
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
