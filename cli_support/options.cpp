#include "cli_support/options.h"

#include <getopt.h>

#include "cli_support/cli_support.h"
#include "cli_support/usage.h"

namespace velk::cli {
namespace {

// -h as well, before a command only: "velk-cli -h" has always worked.
constexpr OptionSpec kProgramHelpOption = {'h', kHelpOption.longName, "", kHelpOption.help};

// What getopt_long returns for accepted[i]: its short name, or a number past every char.
int ValueOf(std::span<const OptionSpec> accepted, std::size_t i) {
  return accepted[i].shortName != 0 ? accepted[i].shortName : 256 + static_cast<int>(i);
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, std::span<const OptionSpec> accepted,
                  bool stopAtOperand, ParsedOptions* parsed) {
  // No leading ':' in the short names: glibc then prints its own messages, the ones GNU
  // users know ("invalid option -- 'x'", "option '--dict' requires an argument").
  std::string shortNames = stopAtOperand ? "+" : "";
  std::vector<std::string> longNames;  // getopt_long wants them NUL-terminated
  for (const OptionSpec& wanted : accepted) longNames.emplace_back(wanted.longName);
  std::vector<option> longOptions;
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    const OptionSpec& wanted = accepted[i];
    const int argument = wanted.argumentOptional ? optional_argument
                         : wanted.takesValue()   ? required_argument
                                                 : no_argument;
    if (!wanted.longName.empty()) {
      longOptions.push_back({longNames[i].c_str(), argument, nullptr, ValueOf(accepted, i)});
    }
    if (wanted.shortName != 0) {
      shortNames.push_back(wanted.shortName);
      if (wanted.takesValue()) shortNames.append(wanted.argumentOptional ? "::" : ":");
    }
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // getopt_long permutes its argv; this copy is its own. Its argv[0] names the program in
  // its messages.
  std::vector<std::string> words = args;
  words[0] = ProgramName();
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  optind = 0;  // glibc: start afresh
  opterr = 1;
  int found;
  while ((found = getopt_long(static_cast<int>(words.size()), argv.data(), shortNames.c_str(),
                              longOptions.data(), nullptr)) != -1) {
    if (found == '?') return false;
    for (std::size_t i = 0; i < accepted.size(); ++i) {
      if (ValueOf(accepted, i) == found) {
        const bool valued = accepted[i].takesValue() && optarg != nullptr;
        parsed->values[accepted[i].key()] = valued ? optarg : "";
      }
    }
  }
  for (int i = optind; i < static_cast<int>(words.size()); ++i) parsed->operands.push_back(argv[i]);
  return true;
}

namespace {

bool Accepts(std::span<const OptionSpec> accepted, std::string_view longName) {
  for (const OptionSpec& option : accepted) {
    if (option.longName == longName) return true;
  }
  return false;
}

CommandLine Done(int status) {
  CommandLine line;
  line.status = status;
  return line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args,
                            std::span<const Command* const> commands, Output& out) {
  std::vector<OptionSpec> global(std::begin(kGlobalOptions), std::end(kGlobalOptions));
  global.push_back(kProgramHelpOption);
  global.push_back(kVersionOption);
  std::vector<std::string> words = {ProgramName()};
  words.insert(words.end(), args.begin(), args.end());
  ParsedOptions globalOptions;
  if (!ParseOptions(words, global, true, &globalOptions)) return Done(TryHelp(""));
  if (globalOptions.Has(kHelpOption)) {
    out.Append(ProgramHelp());
    return Done(kExitSuccess);
  }
  if (globalOptions.Has(kVersionOption)) {
    out.Append(VersionText());
    return Done(kExitSuccess);
  }
  if (globalOptions.operands.empty()) return Done(UsageError("", "no command given"));
  const std::string name = globalOptions.operands[0];
  if (name == "help") {
    out.Append(ProgramHelp());
    return Done(kExitSuccess);
  }
  CommandLine line;
  for (const Command* command : commands) {
    if (command->name == name) line.command = command;
  }
  if (line.command == nullptr) return Done(UsageError("", "unknown command '" + name + "'"));

  std::vector<OptionSpec> accepted(line.command->options.begin(), line.command->options.end());
  accepted.push_back(kHelpOption);
  accepted.push_back(kVersionOption);
  if (!ParseOptions(globalOptions.operands, accepted, false, &line.options)) {
    return Done(TryHelp(name));
  }
  if (line.options.Has(kHelpOption)) {
    out.Append(CommandHelp(*line.command));
    return Done(kExitSuccess);
  }
  if (line.options.Has(kVersionOption)) {
    out.Append(VersionText());
    return Done(kExitSuccess);
  }
  // The global options, unless the command's own come after them.
  for (const auto& [longName, value] : globalOptions.values) {
    if (!Accepts(accepted, longName)) {
      return Done(UsageError(name, name + " takes no option --" + longName));
    }
    line.options.values.emplace(longName, value);
  }
  return line;
}

}  // namespace velk::cli
