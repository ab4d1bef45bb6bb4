// What velk-cli's commands share: exit statuses and messages on standard error.
#pragma once

#include <string>

namespace velk::cli {

// grep's convention, and the shell's for an interrupt.
enum ExitStatus { kExitFound = 0, kExitNotFound = 1, kExitTrouble = 2, kExitInterrupted = 130 };

// Prints "velk-cli: MESSAGE" and "Try 'velk-cli --help' for more information." on standard
// error; returns kExitTrouble.
int UsageError(const std::string& message);

// Prints "Try 'velk-cli --help' for more information." alone, after a message that
// getopt_long has printed; returns kExitTrouble.
int TryHelp();

// Prints "velk-cli: MESSAGE" on standard error; returns kExitTrouble.
int Trouble(const std::string& message);

// The reason of errno value error ("No space left on device").
std::string Reason(int error);

}  // namespace velk::cli
