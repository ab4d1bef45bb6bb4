#include "cli_support/ispell_streams.h"

#include <unistd.h>

#include <cstdio>

#include "cli_support/cli_support.h"
#include "platform/file_kind.h"
#include "platform/interrupt_stop.h"

namespace velk::cli {

bool StreamOutput::Stopped() const { return InterruptStop::Interrupted() || out_.error() != 0; }

void StreamOutput::Complain(const std::string& message) { Note(message); }

void StreamOutput::Remark(const std::string& line) {
  if (!SameOpenFile(STDOUT_FILENO, STDERR_FILENO)) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace velk::cli
