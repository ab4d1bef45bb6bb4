// velk-cli's commands; each gets the words after its name and returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace velk::cli {

using Args = std::vector<std::string>;

int RunCheck(const Args& args);
int RunClose(const Args& args);
int RunMatch(const Args& args);
int RunInfo(const Args& args);
int RunDump(const Args& args);
int RunBuild(const Args& args);

}  // namespace velk::cli
