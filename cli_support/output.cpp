#include "cli_support/output.h"

#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/interrupt_stop.h"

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

namespace {

// Writes the UTF-8 lines of words (code-page bytes, each followed by a NUL) at out, adds their
// number to *lines and returns the end of what it wrote. Text that is all ASCII, its own UTF-8
// when asciiAsIs, is copied with each NUL made '\n': loops simple enough for the compiler to
// do many bytes at once. REQUIRES: out has room for CodePage::kMaxUtf8Bytes x words.size().
char* WriteLines(const CodePage& page, bool asciiAsIs, std::string_view words, char* out,
                 std::size_t* lines) {
  const auto* const in = reinterpret_cast<const unsigned char*>(words.data());
  const std::size_t n = words.size();
  unsigned char bits = 0;
  for (std::size_t i = 0; i < n; ++i) bits |= in[i];
  if (asciiAsIs && bits < 0x80) {
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<char>(in[i] == 0 ? '\n' : in[i]);
    // A piece of 256 bytes holds at most 128 words: a byte counts them.
    unsigned char ends = 0;
    for (std::size_t i = 0; i < n; ++i) ends = static_cast<unsigned char>(ends + (in[i] == 0));
    *lines += ends;
    return out + n;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (in[i] == 0) {
      *out++ = '\n';
      ++*lines;
    } else {
      out = page.WriteUtf8(std::string_view(words.data() + i, 1), out);
    }
  }
  return out;
}

}  // namespace

std::size_t Output::AppendWordLines(const CodePage& page, std::string_view words) {
  std::size_t lines = 0;
  bool asciiAsIs = true;
  for (unsigned char c = 1; c < 0x80; ++c) asciiAsIs = asciiAsIs && page.ToUnicode(c) == c;
  // In pieces that fit the room kept beyond the block.
  while (!words.empty()) {
    const std::string_view piece = words.substr(0, kPieceBytes);
    words.remove_prefix(piece.size());
    char* const block = block_.get();
    used_ =
        static_cast<std::size_t>(WriteLines(page, asciiAsIs, piece, block + used_, &lines) - block);
    if (used_ >= endLineWritesAt_) Flush();
  }
  return lines;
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
