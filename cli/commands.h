// velk-cli's commands, each described with its options and the routine that runs it.
#pragma once

#include "cli_support/options.h"

namespace velk::cli {

extern const Command kCheckCommand;
extern const Command kCloseCommand;
extern const Command kMatchCommand;
extern const Command kSpellCommand;
extern const Command kInfoCommand;
extern const Command kDumpCommand;
extern const Command kListCommand;
extern const Command kBuildCommand;

}  // namespace velk::cli
