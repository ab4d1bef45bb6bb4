// velk-cli: the dictionary engine for terminals and scripts, and the dictionary compiler.
#include <unistd.h>

#include <string>
#include <string_view>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/usage.h"

namespace {

struct Command {
  std::string_view name;
  int (*run)(const velk::cli::Invocation&);
};

constexpr Command kCommands[] = {
    {"check", velk::cli::RunCheck}, {"close", velk::cli::RunClose}, {"match", velk::cli::RunMatch},
    {"spell", velk::cli::RunSpell}, {"info", velk::cli::RunInfo},   {"dump", velk::cli::RunDump},
    {"build", velk::cli::RunBuild},
};

int Run(const std::vector<std::string>& args, velk::cli::Output& out) {
  using namespace velk::cli;
  if (args.empty()) return UsageError("no command given");
  const std::string& name = args[0];
  if (name == "--help" || name == "-h" || name == "help") {
    out.Append(ProgramHelp());
    return kExitFound;
  }
  if (name == "--version") {
    out.Append(VersionText());
    return kExitFound;
  }
  for (const Command& command : kCommands) {
    if (name == command.name) return command.run({args, out});
  }
  if (name.starts_with("-")) return UsageError("a command comes first, before '" + name + "'");
  return UsageError("unknown command '" + name + "'");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velk::cli;
  Output out(STDOUT_FILENO);
  const int status = Run(std::vector<std::string>(argv + 1, argv + argc), out);
  if (!out.Flush()) return Trouble("cannot write output: " + Reason(out.error()));
  return status;
}
