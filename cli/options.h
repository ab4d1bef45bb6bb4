// The command line of one velk-cli command, read by glibc's getopt_long: GNU users' habits
// come with it (options anywhere before "--", bundled short options, --name=value, unique
// prefixes of long names, POSIXLY_CORRECT) and so do its messages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/output.h"

namespace velk::cli {

struct OptionSpec {
  char shortName;        // 0 when the option has no short form
  const char* longName;  // without the leading "--"
  bool takesValue;
  bool valueOptional = false;  // --name or --name=VALUE (never a separate word)
};

struct ParsedOptions {
  std::map<std::string, std::string> values;  // by long name; "" for flags; the last one given
  std::vector<std::string> operands;
  bool Has(const std::string& longName) const { return values.count(longName) != 0; }
  std::string Value(const std::string& longName) const {
    auto it = values.find(longName);
    return it == values.end() ? std::string() : it->second;
  }
};

// What a command is called with: its name, then its arguments.
struct Invocation {
  std::vector<std::string> args;
  Output& out;
};

// Reads the options of invocation (every command also takes --help). Returns nothing when
// the command is to go on; else its exit status, having printed the usage (--help: help on
// standard output, 0) or a usage error (the parser's one line and "Try ...", 2).
std::optional<int> ParseOptions(const Invocation& invocation, const std::vector<OptionSpec>& known,
                                ParsedOptions* parsed);

}  // namespace velk::cli
