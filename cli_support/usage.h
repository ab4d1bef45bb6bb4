// What --help and --version print: the whole program's usage, and each command's own, with
// the option lines made from the options' descriptions.
#pragma once

#include <string>
#include <string_view>

#include "cli_support/options.h"

namespace velk::cli {

// The lines of --help for option: "  -d, --dict=PATH         the dictionary; ...".
std::string OptionLines(const OptionSpec& option);

// velk-cli --help.
std::string ProgramHelp();

// velk-cli COMMAND --help.
std::string CommandHelp(const Command& command);

// velk-cli --version.
std::string VersionText();

}  // namespace velk::cli
