// What --help prints: the whole program's usage, and each command's own.
#pragma once

#include <string>
#include <string_view>

namespace velk::cli {

// velk-cli --help.
std::string_view ProgramHelp();

// velk-cli COMMAND --help; REQUIRES: command is one of velk-cli's commands.
std::string_view CommandHelp(std::string_view command);

// velk-cli --version.
std::string VersionText();

}  // namespace velk::cli
