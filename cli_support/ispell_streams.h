// A session of the ispell pipe over a program's standard streams: its input from a
// LineReader, its answers to an Output, its messages on standard error, and Ctrl-C as the
// end.
#pragma once

#include <string>
#include <string_view>

#include "cli_support/line_reader.h"
#include "cli_support/output.h"
#include "textcheck/ispell_session.h"

namespace velk::cli {

class ReaderInput final : public IspellInput {
 public:
  explicit ReaderInput(LineReader& reader) : reader_(reader) {}

  bool NextPiece(std::string_view* piece, bool* startsLine) override {
    return reader_.NextPiece(piece, startsLine);
  }
  bool LineGoesOn() const override { return reader_.lineGoesOn(); }
  bool LineReady() const override { return reader_.lineReady(); }

 private:
  LineReader& reader_;
};

class StreamOutput final : public IspellOutput {
 public:
  explicit StreamOutput(Output& out) : out_(out) {}

  void Write(std::string_view text) override { out_.Append(text); }
  void Send() override { out_.Flush(); }
  // Once a write failed or SIGINT came.
  bool Stopped() const override;
  // "PROGRAM: MESSAGE" on standard error.
  void Complain(const std::string& message) override;
  // On standard error, unless it is the same file as standard output: a client that reads
  // both together (Emacs does) would take the line for an answer.
  void Remark(const std::string& line) override;

 private:
  Output& out_;
};

}  // namespace velk::cli
