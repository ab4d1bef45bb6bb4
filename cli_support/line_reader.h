// Lines of standard input or of a file, read as they come (a program at the other end of a
// pipe gets each answer before it sends the next line), with read errors kept for the
// command to report.
#pragma once

#include <string>
#include <string_view>

namespace velk::cli {

class LineReader {
 public:
  // Reads fd (standard input or an open file, closed by the reader when ownsFd); name is
  // what messages call it ("(standard input)" or the file's path).
  LineReader(int fd, std::string name, bool ownsFd);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // Opens path (or standard input for "-"); when it cannot be opened, the reader holds the
  // error and yields no line.
  static LineReader Open(const std::string& path);
  LineReader(LineReader&& other) noexcept;

  // The next line, without its '\n', valid until the next call; the first without a UTF-8
  // byte order mark, which is no part of the text. False at the end of the input, on a read
  // error (error() then says why) and once Ctrl-C has come.
  bool Next(std::string_view* line);
  // Keeps a byte order mark at the start, for input that may not be UTF-8.
  void KeepByteOrderMark() { keepByteOrderMark_ = true; }
  // Whether the line Next gave last was cut at the limit (kMaxLineBytes unless LimitLines
  // says otherwise; the rest of it is skipped), so that a stream without line ends cannot
  // fill the memory.
  bool cut() const { return cut_; }
  static constexpr std::size_t kMaxLineBytes = 1 << 20;
  void LimitLines(std::size_t maxLineBytes) { maxLineBytes_ = maxLineBytes; }
  // Whether the line Next gave last ended with '\n' (only the input's last line may not).
  bool lineEnded() const { return lineEnded_; }
  // The next piece of a line, for text read whole however long its lines: the line, or when
  // it is longer than kMaxLineBytes, a piece of it that ends after a blank (or, without one,
  // at a character's end); the first without a UTF-8 byte order mark. *startsLine tells
  // whether the piece begins a line. Valid until the next call; false as Next.
  bool NextPiece(std::string_view* piece, bool* startsLine);
  // Whether the line of the last piece goes on in the next one.
  bool lineGoesOn() const { return inLine_; }
  // Whether the next line is here already whole, so that reading it waits for nothing.
  bool lineReady() const { return buffer_.find('\n', start_) != std::string::npos; }
  // Whether the input looks like a binary file, as grep decides: a NUL byte in its first
  // 32 KiB (of what has come so far, for a pipe, without waiting for more). Reads the first
  // block when nothing has been read yet.
  bool LooksBinary();
  // Whether the file could not be opened because it does not exist.
  bool missing() const { return missing_; }
  // Appends the rest of the input, whole, to *text. False on a read error (error() says why).
  bool ReadAll(std::string* text);
  // 1-based number of the line Next gave last.
  std::size_t lineNumber() const { return lineNumber_; }
  const std::string& name() const { return name_; }
  // "NAME: cannot open: REASON" or "NAME: REASON" (a read failing, as grep says it) after a
  // failure, else empty.
  const std::string& error() const { return error_; }

 private:
  bool NextLine(std::string_view* line);
  bool Fill();

  int fd_;
  std::string name_;
  bool ownsFd_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next line starts in buffer_
  std::size_t maxLineBytes_ = kMaxLineBytes;
  std::size_t lineNumber_ = 0;
  bool ended_ = false;
  bool cut_ = false;
  bool skipping_ = false;  // dropping the rest of a cut line
  bool lineEnded_ = false;
  bool keepByteOrderMark_ = false;
  bool inLine_ = false;  // the last piece given ended inside its line
  bool missing_ = false;
  std::string error_;
};

}  // namespace velk::cli
