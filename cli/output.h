// velk-cli's standard output: text gathered into blocks of 64 KB, each handed to write(2) at
// once, so that a command printing millions of words makes few system calls and holds little
// memory. The first write error is kept, for the command to say why it failed.
#pragma once

#include <string>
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
  void SetLineBuffered(bool lineBuffered) { lineBuffered_ = lineBuffered; }

  void Append(std::string_view text);
  // Code-page bytes, written as UTF-8.
  void AppendWord(const CodePage& page, std::string_view bytes);
  // Ends a line: '\n', and the gathered text goes out when line-buffered.
  void EndLine();

  // Writes what is gathered. False once any write has failed.
  bool Flush();
  // The errno of the first failed write; 0 while none has failed.
  int error() const { return error_; }

 private:
  void WriteIfFull();

  int fd_;
  bool lineBuffered_ = false;
  int error_ = 0;
  std::string block_;
};

}  // namespace velk::cli
