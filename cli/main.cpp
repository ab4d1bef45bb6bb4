// velk-cli: the dictionary engine for terminals and scripts, and the dictionary compiler.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const velk::cli::Args&);
};

constexpr Command kCommands[] = {
    {"check", velk::cli::RunCheck}, {"close", velk::cli::RunClose},
    {"match", velk::cli::RunMatch}, {"info", velk::cli::RunInfo},
    {"dump", velk::cli::RunDump},   {"build", velk::cli::RunBuild},
};

}  // namespace

int main(int argc, char** argv) {
  using namespace velk::cli;
  // Results can run to hundreds of thousands of lines: write them in large blocks.
  static char outBuffer[1 << 16];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);

  if (argc < 2) return UsageError("no command given");
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    std::fputs(UsageText(), stdout);
    return kExitFound;
  }
  if (name == "--version") {
    std::puts("velk 1.2");
    return kExitFound;
  }
  const Args args(argv + 2, argv + argc);
  for (const Command& command : kCommands) {
    if (name == command.name) {
      const int status = command.run(args);
      return std::fflush(stdout) == 0 ? status : Trouble("cannot write output");
    }
  }
  return UsageError("unknown command '" + name + "'");
}
