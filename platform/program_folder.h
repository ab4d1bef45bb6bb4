// The folder of the running program's executable file.
#pragma once

#include <string>

namespace velk {

// The absolute folder that holds the running program's executable, or empty when the
// system does not say.
std::string RunningProgramFolder();

}  // namespace velk
