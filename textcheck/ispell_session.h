// The ispell pipe (ispell -a) that editors speak to a spell checker: a banner, then for each
// line of text one answer per word and a blank line; lines that begin with a command
// character manage the session instead.
#pragma once

#include <string>
#include <vector>

#include "cli_support/line_reader.h"
#include "cli_support/output.h"
#include "velk/offered_corrections.h"
#include "velk/spelling.h"
#include "velk/text_words.h"

namespace velk::cli {

// The first line of the pipe, which clients read to learn what they talk to.
std::string IspellBanner();

class IspellSession {
 public:
  // personalPath: where '#' saves the personal list.
  IspellSession(const Speller& speller, PersonalWords& personal, std::string personalPath,
                Corrections& corrections, Output& out);

  // Answers each line of input (-a), flushing after each answer.
  void Pipe(LineReader& input);
  // Lists the unknown words of input, one per line, each time they occur (-l).
  void List(LineReader& input);

 private:
  // Handles a command line; false when the line is text to check.
  bool Command(std::string_view line);
  // The answers for the words of one piece of text.
  void Answer(std::string_view piece, bool list);

  const Speller& speller_;
  PersonalWords& personal_;
  std::string personalPath_;
  Corrections& corrections_;
  Output& out_;
  TextWords words_;
  bool terse_ = false;
  std::string escaped_;  // a line after '^', with the '^' as a blank
  std::vector<TextWord> found_;
  std::vector<TextWord> unknown_;
};

}  // namespace velk::cli
