#include "cli/output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velk::cli {

Output::Output(int fd) : fd_(fd), block_(std::make_unique_for_overwrite<char[]>(kRoomBytes)) {}

void Output::Append(std::string_view text) {
  while (!text.empty()) {
    const std::size_t piece = std::min(text.size(), kRoomBytes - used_);
    std::memcpy(block_.get() + used_, text.data(), piece);
    used_ += piece;
    text.remove_prefix(piece);
    WriteIfFull();
  }
}

void Output::AppendLongWord(const CodePage& page, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, kPieceBytes);
    AppendWord(page, piece);
    bytes.remove_prefix(piece.size());
  }
}

bool Output::Flush() {
  std::string_view rest(block_.get(), used_);
  // After a failure nothing more is written: the output already lacks a piece.
  while (error_ == 0 && !rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;  // Ctrl-C while writing: the text still goes out
    if (n < 0) error_ = errno;
    if (n <= 0 && error_ == 0) error_ = EIO;
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  used_ = 0;
  return error_ == 0;
}

}  // namespace velk::cli
