// The option parser shared by velk-cli's commands: options before operands, "--" ends
// options, "-" is an operand (standard input).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velk::cli {

struct OptionSpec {
  char shortName;        // 0 when the option has no short form
  const char* longName;  // without the leading "--"
  bool takesValue;
};

struct ParsedOptions {
  std::map<std::string, std::string> values;  // by long name; "" for flags
  std::vector<std::string> operands;
  bool Has(const std::string& longName) const { return values.count(longName) != 0; }
  std::string Value(const std::string& longName) const {
    auto it = values.find(longName);
    return it == values.end() ? std::string() : it->second;
  }
};

// Parses args (the words after the command's name). On a usage error returns false and
// says why in *error ("unknown option -x", "option --dict needs a value").
bool ParseOptions(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
                  ParsedOptions* parsed, std::string* error);

}  // namespace velk::cli
