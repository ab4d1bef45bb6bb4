#include "cli/output.h"

#include <unistd.h>

#include <cerrno>

namespace velk::cli {
namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

Output::Output(int fd) : fd_(fd) { block_.reserve(kBlockBytes + 1024); }

void Output::Append(std::string_view text) {
  block_.append(text);
  WriteIfFull();
}

void Output::AppendWord(const CodePage& page, std::string_view bytes) {
  page.AppendAsUtf8(bytes, block_);
  WriteIfFull();
}

void Output::EndLine() {
  block_.push_back('\n');
  if (lineBuffered_) {
    Flush();
  } else {
    WriteIfFull();
  }
}

void Output::WriteIfFull() {
  if (block_.size() >= kBlockBytes) Flush();
}

bool Output::Flush() {
  std::string_view rest = block_;
  // After a failure nothing more is written: the output already lacks a piece.
  while (error_ == 0 && !rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;  // Ctrl-C while writing: the text still goes out
    if (n < 0) error_ = errno;
    if (n <= 0 && error_ == 0) error_ = EIO;
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  block_.clear();
  return error_ == 0;
}

}  // namespace velk::cli
