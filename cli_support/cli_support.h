// What velk-cli's commands share: exit statuses and messages on standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli_support/output.h"

namespace velk::cli {

// grep's convention, and the shell's for an interrupt. A command that finds nothing (build,
// info, dump, --help) ends with kExitSuccess, the same status as kExitFound.
enum ExitStatus {
  kExitSuccess = 0,
  kExitFound = 0,
  kExitNotFound = 1,
  kExitTrouble = 2,
  kExitInterrupted = 130
};

// The name the program was started as ("velk-cli", "velk-ispell"), for its messages.
const char* ProgramName();

// Prints "PROGRAM: MESSAGE" and "Try 'PROGRAM COMMAND --help' for more information." on
// standard error (without COMMAND when command is empty); returns kExitTrouble.
int UsageError(std::string_view command, const std::string& message);

// Prints the "Try ..." line of UsageError alone, after a message that getopt_long has
// printed; returns kExitTrouble.
int TryHelp(std::string_view command);

// Prints "PROGRAM: MESSAGE" on standard error; returns kExitTrouble.
int Trouble(const std::string& message);

// Prints "PROGRAM: MESSAGE" on standard error, for what the user should know of a run that
// goes on.
void Note(const std::string& message);

// The reason of errno value error ("No space left on device").
std::string Reason(int error);

// What main does for velk-cli and velk-ispell: runs run on the arguments of argv (without
// the program's name) and standard output, then writes out what is left; returns the exit
// status, 2 when the output could not be written.
int RunProgram(int argc, char** argv,
               int (*run)(const std::vector<std::string>& args, Output& out));

}  // namespace velk::cli
