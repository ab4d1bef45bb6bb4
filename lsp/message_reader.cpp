#include "lsp/message_reader.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velk::lsp {

bool MessageReader::Fill(std::size_t n) {
  while (buffer_.size() - pending_ < n) {
    if (pending_ > 0) {
      buffer_.erase(0, pending_);
      pending_ = 0;
    }
    char block[1 << 16];
    const ssize_t got = read(fd_, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error_ = std::string("cannot read standard input: ") + std::strerror(errno);
      return false;
    }
    if (got == 0) return false;
    buffer_.append(block, static_cast<std::size_t>(got));
  }
  return true;
}

bool MessageReader::HeaderLine(std::string* line) {
  constexpr std::size_t kMaxHeaderLine = 4096;
  for (std::size_t scanned = 0;;) {
    const std::size_t end = buffer_.find("\r\n", pending_ + scanned);
    if (end != std::string::npos) {
      line->assign(buffer_, pending_, end - pending_);
      pending_ = end + 2;
      return true;
    }
    scanned = buffer_.size() - pending_;
    if (scanned > kMaxHeaderLine) {
      error_ = "a header line longer than 4096 bytes";
      return false;
    }
    if (!Fill(scanned + 1)) return false;
    if (scanned > 0) --scanned;  // the CR may be the last byte read
  }
}

bool MessageReader::Next(std::string* body) {
  std::string line;
  std::size_t length = 0;
  bool hasLength = false;
  for (;;) {
    if (!HeaderLine(&line)) {
      if (error_.empty() && (hasLength || buffer_.size() > pending_)) {
        error_ = "the input ends inside a message's header";
      }
      return false;
    }
    if (line.empty() && hasLength) break;
    if (line.empty()) {
      error_ = "a message without Content-Length";
      return false;
    }
    constexpr std::string_view kLength = "content-length:";
    if (line.size() > kLength.size() &&
        strncasecmp(line.c_str(), kLength.data(), kLength.size()) == 0) {
      char* end = nullptr;
      errno = 0;
      const unsigned long long value = std::strtoull(line.c_str() + kLength.size(), &end, 10);
      if (errno != 0 || end == line.c_str() + kLength.size()) {
        error_ = "a bad Content-Length:" + line.substr(kLength.size());
        return false;
      }
      if (value > kMaxMessageBytes) {
        error_ = "a message of " + std::to_string(value) + " bytes, more than 256 MiB";
        return false;
      }
      length = static_cast<std::size_t>(value);
      hasLength = true;
    }
  }
  if (!Fill(length)) {
    if (error_.empty()) error_ = "the input ends inside a message";
    return false;
  }
  body->assign(buffer_, pending_, length);
  pending_ += length;
  return true;
}

}  // namespace velk::lsp
