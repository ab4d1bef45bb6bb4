// velk-cli: the dictionary engine for terminals and scripts, and the dictionary compiler.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "cli_support/output.h"

namespace {

using namespace velk::cli;

constexpr const Command* kCommands[] = {&kCheckCommand, &kCloseCommand, &kMatchCommand,
                                        &kSpellCommand, &kInfoCommand,  &kDumpCommand,
                                        &kListCommand,  &kBuildCommand};

int Run(const std::vector<std::string>& args, Output& out) {
  CommandLine line = ReadCommandLine(args, kCommands, out);
  if (line.status) return *line.status;
  return line.command->run({*line.command, std::move(line.options), out});
}

}  // namespace

int main(int argc, char** argv) { return velk::cli::RunProgram(argc, argv, Run); }
