// Linux implementation of program_folder.h: the kernel names the executable in /proc.
#include <filesystem>
#include <system_error>

#include "platform/program_folder.h"

namespace velk {

std::string RunningProgramFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : program.parent_path().string();
}

}  // namespace velk
