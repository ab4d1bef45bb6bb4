// velk's command line: velk [--help] [--version] [FILE].
#pragma once

#include <optional>

namespace velk {

// --help and --version, answered from argv alone, before any window system is touched (so
// they work with no display). Returns the exit code when one of them was given and
// answered; nothing when the program is to start.
std::optional<int> AnswerWithoutDisplay(int argc, const char* const* argv);

// The usage text that --help prints.
const char* UsageText();

}  // namespace velk
