#include "cli_support/cli_support.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace velk::cli {

const char* ProgramName() { return program_invocation_short_name; }

int UsageError(std::string_view command, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(), message.c_str());
  return TryHelp(command);
}

int TryHelp(std::string_view command) {
  const std::string what = command.empty() ? "" : std::string(command) + " ";
  std::fprintf(stderr, "Try '%s %s--help' for more information.\n", ProgramName(), what.c_str());
  return kExitTrouble;
}

int Trouble(const std::string& message) {
  Note(message);
  return kExitTrouble;
}

void Note(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", ProgramName(), message.c_str());
}

std::string Reason(int error) { return std::strerror(error); }

int RunProgram(int argc, char** argv,
               int (*run)(const std::vector<std::string>& args, Output& out)) {
  Output out(STDOUT_FILENO);
  const int status = run(std::vector<std::string>(argv + 1, argv + argc), out);
  if (!out.Flush()) {
    // Ctrl-C with the output blocked: the user asked to stop, and nobody reads.
    if (out.error() == Output::kGivenUp) return kExitInterrupted;
    return Trouble("cannot write output: " + Reason(out.error()));
  }
  return status;
}

}  // namespace velk::cli
