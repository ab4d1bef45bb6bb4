#include "cli_support/output.h"

#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli_support/interrupt.h"

namespace velk::cli {
namespace {

// How long output may take to drain once Ctrl-C has come, before it is given up.
constexpr auto kDrainAfterInterrupt = std::chrono::milliseconds(500);

}  // namespace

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

// Once Ctrl-C has come, a write that blocks (a paused pager, a full pipe) would keep velk-cli
// running, so writes then go in pieces that fit a pipe's free room, each only once poll says
// there is room, until a deadline.
bool Output::WritableBeforeGivingUp() {
  const auto now = std::chrono::steady_clock::now();
  if (!giveUpAt_) giveUpAt_ = now + kDrainAfterInterrupt;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*giveUpAt_ - now);
  pollfd out = {fd_, POLLOUT, 0};
  int ready;
  do {
    ready = ::poll(&out, 1, static_cast<int>(std::max<long>(0, left.count())));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

bool Output::Flush() {
  std::string_view rest(block_.get(), used_);
  // After a failure nothing more is written: the output already lacks a piece.
  while (error_ == 0 && !rest.empty()) {
    const bool interrupted = InterruptStop::Interrupted();
    if (interrupted && !WritableBeforeGivingUp()) {
      error_ = kGivenUp;
      break;
    }
    const std::size_t piece =
        interrupted ? std::min<std::size_t>(rest.size(), PIPE_BUF) : rest.size();
    const ssize_t n = ::write(fd_, rest.data(), piece);
    if (n < 0 && errno == EINTR) continue;  // Ctrl-C while writing: what drains still goes out
    if (n < 0) error_ = errno;
    if (n <= 0 && error_ == 0) error_ = EIO;
    if (n > 0) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  used_ = 0;
  return error_ == 0;
}

}  // namespace velk::cli
