/*
 * Scans the arguments in order and answers the first help or version option on standard output, so
 * "velk -v -h" prints only the version. A value returned is the exit code, and nullopt means go on
 * starting; other options are passed over.
 */
#include "shell/command_line.h"

#include <cstdio>
#include <cstring>

#include "velk/version.h"

namespace velk {

const char* UsageText() {
  return "Usage: velk [OPTION]... [FILE]\n"
         "Checks words, finds close spellings and matches patterns in a dictionary.\n"
         "Opens FILE, a dictionary, instead of the one used last.\n"
         "\n"
         "  -h, --help     display this help and exit\n"
         "  -v, --version  output version information and exit\n"
         "\n"
         "Qt's own options (-platform, -style, ...) are taken as well.\n"
         "Dictionaries are compiled with velk-cli build; see velk(1).\n";
}

std::optional<int> AnswerWithoutDisplay(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strcmp(argument, "--") == 0) break;  // operands only from here on
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
      std::fputs(UsageText(), stdout);
      // Text may wait in the buffer until the flush, so a full disk can show only here, as exit
      // code 2.
      return std::fflush(stdout) == 0 ? 0 : 2;
    }
    if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-v") == 0) {
      std::printf("velk (Velk) %s\n", kVersionString);
      return std::fflush(stdout) == 0 ? 0 : 2;
    }
  }
  return std::nullopt;
}

}  // namespace velk
