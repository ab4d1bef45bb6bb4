// What --help and --version print: the whole program's usage, and each command's own, with
// the option lines made from the options' descriptions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support/options.h"
#include "cli_support/output.h"

namespace velk::cli {

// The lines of --help for option: "  -d, --dict=PATH         the dictionary; ...".
std::string OptionLines(const OptionSpec& option);

// velk-cli --help.
std::string ProgramHelp();

// velk-cli COMMAND --help.
std::string CommandHelp(const Command& command);

// For a program of one command (velk-ispell, velk-lsp): parses args (without the program's
// name) into *options. Returns the status to exit with when the run ends here: 2 after a
// usage error, 0 after printing help on out for --help; else nothing.
std::optional<int> ParseProgramOptions(const std::vector<std::string>& args,
                                       std::span<const OptionSpec> accepted,
                                       const std::string& help, Output& out,
                                       ParsedOptions* options);

// velk-cli --version.
std::string VersionText();

}  // namespace velk::cli
