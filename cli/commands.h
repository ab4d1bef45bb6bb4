// velk-cli's commands; each gets its invocation and returns the exit status.
#pragma once

#include "cli/options.h"

namespace velk::cli {

int RunCheck(const Invocation& invocation);
int RunClose(const Invocation& invocation);
int RunMatch(const Invocation& invocation);
int RunSpell(const Invocation& invocation);
int RunInfo(const Invocation& invocation);
int RunDump(const Invocation& invocation);
int RunBuild(const Invocation& invocation);

}  // namespace velk::cli
