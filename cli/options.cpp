#include "cli/options.h"

namespace velk::cli {
namespace {

const OptionSpec* FindLong(const std::vector<OptionSpec>& known, const std::string& name) {
  for (const auto& s : known) {
    if (name == s.longName) return &s;
  }
  return nullptr;
}

const OptionSpec* FindShort(const std::vector<OptionSpec>& known, char name) {
  for (const auto& s : known) {
    if (s.shortName != 0 && s.shortName == name) return &s;
  }
  return nullptr;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, const std::vector<OptionSpec>& known,
                  ParsedOptions* parsed, std::string* error) {
  size_t i = 0;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg.size() < 2 || arg[0] != '-') break;  // first operand ("-" included)
    if (arg[1] == '-') {
      std::string name = arg.substr(2), value;
      const size_t eq = name.find('=');
      const bool inlineValue = eq != std::string::npos;
      if (inlineValue) {
        value = name.substr(eq + 1);
        name.resize(eq);
      }
      const OptionSpec* option = FindLong(known, name);
      if (!option) {
        *error = "unknown option --" + name;
        return false;
      }
      if (option->takesValue && !inlineValue) {
        if (i + 1 >= args.size()) {
          *error = "option --" + name + " needs a value";
          return false;
        }
        value = args[++i];
      } else if (!option->takesValue && inlineValue) {
        *error = "option --" + name + " takes no value";
        return false;
      }
      parsed->values[option->longName] = value;
      continue;
    }
    // One or more short flags; a value-taking one takes the rest or the next word.
    for (size_t k = 1; k < arg.size(); ++k) {
      const OptionSpec* option = FindShort(known, arg[k]);
      if (!option) {
        *error = std::string("unknown option -") + arg[k];
        return false;
      }
      if (!option->takesValue) {
        parsed->values[option->longName] = "";
        continue;
      }
      std::string value = arg.substr(k + 1);
      if (value.empty()) {
        if (i + 1 >= args.size()) {
          *error = std::string("option -") + arg[k] + " needs a value";
          return false;
        }
        value = args[++i];
      }
      parsed->values[option->longName] = value;
      break;
    }
  }
  for (; i < args.size(); ++i) parsed->operands.push_back(args[i]);
  return true;
}

}  // namespace velk::cli
