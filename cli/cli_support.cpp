#include "cli/cli_support.h"

#include <cstdio>
#include <cstring>

namespace velk::cli {

int UsageError(std::string_view command, const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  return TryHelp(command);
}

int TryHelp(std::string_view command) {
  const std::string what = command.empty() ? "" : std::string(command) + " ";
  std::fprintf(stderr, "Try 'velk-cli %s--help' for more information.\n", what.c_str());
  return kExitTrouble;
}

int Trouble(const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  return kExitTrouble;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace velk::cli
