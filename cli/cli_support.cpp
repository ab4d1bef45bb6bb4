#include "cli/cli_support.h"

#include <errno.h>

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
  std::fprintf(stderr, "%s: %s\n", ProgramName(), message.c_str());
  return kExitTrouble;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace velk::cli
