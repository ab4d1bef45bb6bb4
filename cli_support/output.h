// velk-cli's standard output: text gathered into blocks of 64 KB, each handed to write(2) at
// once, so that a command printing millions of words makes few system calls and holds little
// memory. The first write error is kept, for the command to say why it failed.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "velk/code_page.h"

namespace velk::cli {

class Output {
 public:
  explicit Output(int fd);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Line-buffered, every EndLine() writes what is gathered: for a program that talks to
  // velk-cli line by line.
  void SetLineBuffered(bool lineBuffered) { endLineWritesAt_ = lineBuffered ? 0 : kBlockBytes; }

  void Append(std::string_view text);
  // Code-page bytes, written as UTF-8.
  void AppendWord(const CodePage& page, std::string_view bytes) {
    if (bytes.size() > kPieceBytes) return AppendLongWord(page, bytes);
    used_ = static_cast<std::size_t>(page.WriteUtf8(bytes, block_.get() + used_) - block_.get());
    WriteIfFull();
  }
  // AppendWord, then EndLine: what a listing prints for each word, kept in registers.
  void AppendWordLine(const CodePage& page, std::string_view bytes) {
    if (bytes.size() > kPieceBytes) {
      AppendLongWord(page, bytes);
      return EndLine();
    }
    char* const block = block_.get();
    char* const end = page.WriteUtf8(bytes, block + used_);
    *end = '\n';
    used_ = static_cast<std::size_t>(end + 1 - block);
    if (used_ >= endLineWritesAt_) Flush();
  }
  // Ends a line: '\n', and the gathered text goes out when line-buffered.
  void EndLine() {
    block_[used_++] = '\n';
    if (used_ >= endLineWritesAt_) Flush();
  }

  // Writes what is gathered. False once any write has failed, or once output that did not
  // drain soon after Ctrl-C was given up.
  bool Flush();
  // The errno of the first failed write, kGivenUp after Ctrl-C; 0 while none has failed.
  int error() const { return error_; }
  static constexpr int kGivenUp = EINTR;

 private:
  static constexpr std::size_t kBlockBytes = 64 * 1024;
  // Words are converted into the block in pieces of at most this many bytes (a word of a
  // dictionary is one piece), and the block keeps room for one beyond kBlockBytes: the
  // gathered text stays below kBlockBytes between calls, so a piece and a line end always fit
  // with no test of the room left.
  static constexpr std::size_t kPieceBytes = 256;
  static constexpr std::size_t kRoomBytes = kBlockBytes + CodePage::kMaxUtf8Bytes * kPieceBytes + 1;

  void AppendLongWord(const CodePage& page, std::string_view bytes);
  void WriteIfFull() {
    if (used_ >= kBlockBytes) Flush();
  }
  bool WritableBeforeGivingUp();

  int fd_;
  int error_ = 0;
  std::size_t endLineWritesAt_ = kBlockBytes;  // 0 when line-buffered
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;  // below kBlockBytes between calls
  std::optional<std::chrono::steady_clock::time_point> giveUpAt_;  // set at the first Ctrl-C
};

}  // namespace velk::cli
