#include "cli/options.h"

#include <getopt.h>

#include "cli/cli_support.h"
#include "cli/usage.h"

namespace velk::cli {
namespace {

// What getopt_long returns for accepted[i]: its short name, or a number past every char.
int ValueOf(const std::vector<OptionSpec>& accepted, std::size_t i) {
  return accepted[i].shortName != 0 ? accepted[i].shortName : 256 + static_cast<int>(i);
}

const OptionSpec kHelpOption = {0, "help", false};

}  // namespace

std::optional<int> ParseOptions(const Invocation& invocation, const std::vector<OptionSpec>& known,
                                ParsedOptions* parsed) {
  std::vector<OptionSpec> accepted = known;
  accepted.push_back(kHelpOption);
  // No leading ':' in the short names: glibc then prints its own messages, the ones GNU
  // users know ("invalid option -- 'x'", "option '--dict' requires an argument").
  std::string shortNames;
  std::vector<option> longOptions;
  for (std::size_t i = 0; i < accepted.size(); ++i) {
    const OptionSpec& wanted = accepted[i];
    const int value = ValueOf(accepted, i);
    const int argument = wanted.valueOptional ? optional_argument
                         : wanted.takesValue  ? required_argument
                                              : no_argument;
    longOptions.push_back({wanted.longName, argument, nullptr, value});
    if (wanted.shortName != 0) {
      shortNames.push_back(wanted.shortName);
      if (wanted.takesValue) shortNames.push_back(':');
    }
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // getopt_long permutes its argv; this copy is its own. Its argv[0] names the program in
  // its messages.
  std::vector<std::string> words = invocation.args;
  words[0] = "velk-cli";
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  optind = 0;  // glibc: start afresh
  opterr = 1;
  int found;
  while ((found = getopt_long(static_cast<int>(words.size()), argv.data(), shortNames.c_str(),
                              longOptions.data(), nullptr)) != -1) {
    if (found == '?') return TryHelp();
    for (std::size_t i = 0; i < accepted.size(); ++i) {
      if (ValueOf(accepted, i) == found) {
        const bool valued = accepted[i].takesValue || accepted[i].valueOptional;
        parsed->values[accepted[i].longName] = valued && optarg != nullptr ? optarg : "";
      }
    }
  }
  for (int i = optind; i < static_cast<int>(words.size()); ++i) parsed->operands.push_back(argv[i]);
  if (parsed->Has(kHelpOption.longName)) {
    invocation.out.Append(CommandHelp(invocation.args[0]));
    return kExitFound;
  }
  return std::nullopt;
}

}  // namespace velk::cli
