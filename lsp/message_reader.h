// LSP's base protocol on input: header lines ("Content-Length: N"), a blank line, then N
// bytes of JSON.
#pragma once

#include <cstddef>
#include <string>

namespace velk::lsp {

// The largest message read: a bigger one is no editor's.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;

class MessageReader {
 public:
  explicit MessageReader(int fd) : fd_(fd) {}

  // The next message's content into *body; false at the end of input, or with error() set
  // when the input breaks the protocol (no Content-Length, a message too large, a read error).
  bool Next(std::string* body);
  const std::string& error() const { return error_; }

 private:
  // Makes at least n bytes available at pending_ (fewer only at the end of input).
  bool Fill(std::size_t n);
  bool HeaderLine(std::string* line);

  int fd_;
  std::string buffer_;
  std::size_t pending_ = 0;  // where the unread bytes of buffer_ start
  std::string error_;
};

}  // namespace velk::lsp
