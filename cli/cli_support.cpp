#include "cli/cli_support.h"

#include <cstdio>
#include <cstring>

namespace velk::cli {

int UsageError(const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  return TryHelp();
}

int TryHelp() {
  std::fputs("Try 'velk-cli --help' for more information.\n", stderr);
  return kExitTrouble;
}

int Trouble(const std::string& message) {
  std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  return kExitTrouble;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace velk::cli
