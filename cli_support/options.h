// velk-cli's options, each described once (letter, long name, argument, help line), and the
// command line read by glibc's getopt_long: GNU users' habits come with it (options anywhere
// before "--", bundled short options, --name=value, unique prefixes of long names,
// POSIXLY_CORRECT) and so do its messages. The same descriptions give --help.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support/output.h"

namespace velk::cli {

struct OptionSpec {
  char shortName;                 // 0 when the option has no short form
  std::string_view longName;      // without the leading "--"; empty with a short form only
  std::string_view argument;      // what its value is called in --help ("PATH"); empty for a flag
  std::string_view help;          // its line in --help; '\n' starts another
  bool argumentOptional = false;  // the value may be left out: --name, or --name=VALUE
  bool takesValue() const { return !argument.empty(); }
  // What ParsedOptions files it under: its long name, else "-" and its letter.
  std::string key() const {
    return longName.empty() ? std::string{'-', shortName} : std::string(longName);
  }
};

// The options that several commands take.
inline constexpr OptionSpec kDictOption = {
    'd', "dict", "DICT",
    "the dictionary: a file, an installed one by name (english)\n"
    "or a language (pl, en_GB, de_DE.UTF-8); default\n"
    "$VELK_DICTIONARY, then the one the desktop program\n"
    "remembers (~/.config/Velk/Velk.conf, then\n"
    "/etc/xdg/Velk/Velk.conf), then the locale's"};
inline constexpr OptionSpec kCaseOption = {
    's', "case-sensitive", "", "letter case matters (default: letters match either case)"};
inline constexpr OptionSpec kLineBufferedOption = {
    0, "line-buffered", "",
    "write each line of output at once, for a program that\ntalks to velk-cli line by line"};
inline constexpr OptionSpec kHelpOption = {0, "help", "", "display this help and exit"};
inline constexpr OptionSpec kVersionOption = {0, "version", "",
                                              "output version information and exit"};

// The options that may also come before the command, as in "velk-cli -d D check x".
inline constexpr OptionSpec kGlobalOptions[] = {kDictOption, kCaseOption};

struct ParsedOptions {
  std::map<std::string, std::string, std::less<>> values;  // by long name; "" for flags; the last
  std::vector<std::string> operands;
  bool Has(const OptionSpec& option) const { return values.count(option.key()) != 0; }
  std::string Value(const OptionSpec& option) const {
    auto it = values.find(option.key());
    return it == values.end() ? std::string() : it->second;
  }
};

// One velk-cli command: what --help says of it, the options it takes beyond --help and
// --version, and what runs it.
struct Invocation;
struct Command {
  std::string_view name;
  std::string_view synopsis;  // the usage lines, each after "velk-cli "
  std::string_view about;     // what it does, after the usage lines
  std::span<const OptionSpec> options;
  int (*run)(const Invocation&);
};

// A command at work: its options and operands, and where it prints.
struct Invocation {
  const Command& command;
  ParsedOptions options;
  Output& out;
};

// How velk-cli was called: the global options (before the command), the command, then its
// own arguments. On --help, --version or a usage error, what to do instead: exit with
// status, having printed the help, the version or the error and "Try ...".
struct CommandLine {
  const Command* command = nullptr;
  ParsedOptions options;      // the global ones first, then the command's
  std::optional<int> status;  // set when nothing is to run
};

// Reads the options of args (args[0] is skipped, as getopt_long skips a program's name) into
// *parsed and the rest into its operands; with stopAtOperand, the first operand and all after
// it are operands. False on a usage error, which glibc has printed.
bool ParseOptions(const std::vector<std::string>& args, std::span<const OptionSpec> accepted,
                  bool stopAtOperand, ParsedOptions* parsed);

// Reads args (argv without the program's name) against commands; prints help and version
// into out.
CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const Command* const> commands, Output& out);

}  // namespace velk::cli
