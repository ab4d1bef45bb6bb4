#include "cli_support/usage.h"

#include <string>

#include "cli_support/cli_support.h"
#include "velk/version.h"

namespace velk::cli {
namespace {

// Where an option's help begins, as in GNU tools' --help.
constexpr std::size_t kHelpColumn = 26;

}  // namespace

std::string OptionLines(const OptionSpec& option) {
  std::string text = option.longName.empty() ? "  -" : "      --";
  if (option.longName.empty()) {
    text.push_back(option.shortName);
  } else if (option.shortName != 0) {
    text.replace(2, 3, {'-', option.shortName, ','});
  }
  text.append(option.longName);
  if (option.argumentOptional) {
    text.append("[=").append(option.argument).append("]");
  } else if (option.takesValue()) {
    text.append(option.longName.empty() ? " " : "=").append(option.argument);
  }
  text.append(text.size() + 2 <= kHelpColumn ? kHelpColumn - text.size() : 2, ' ');
  for (const char c : option.help) {
    text.push_back(c);
    if (c == '\n') text.append(kHelpColumn, ' ');
  }
  text.push_back('\n');
  return text;
}

std::string ProgramHelp() {
  std::string text =
      "Usage: velk-cli [-d DICT] [-s] COMMAND [OPTION]... [ARGUMENT]...\n"
      "Look words up in a Velk dictionary, list close spellings and pattern matches,\n"
      "spell-check running text, and compile word lists into dictionaries.\n"
      "\n"
      "  check WORD              say whether WORD exists (exit 0 if so, else 1)\n"
      "  check WORD... | -       print the words that exist (-v: that do not), grep style;\n"
      "                          - reads words from standard input, one per line\n"
      "  close QUERY             the close spellings of QUERY, nearest first, one per line\n"
      "  close QUERY... | -      one line per query: the query, TAB, its close spellings\n"
      "                          separated by TABs\n"
      "  match PATTERN           the words that match PATTERN: ? one character, * any run,\n"
      "                          + a run of one or more\n"
      "  spell [FILE]...         the unknown words of UTF-8 text, each once\n"
      "  info [DICT]             file size, cells, root base, words, longest word, code page,\n"
      "                          language\n"
      "  dump [DICT]             every word, in byte order\n"
      "  list                    the installed dictionaries: name, language tag,\n"
      "                          language and file\n"
      "  build -o OUT [FILE]...  compile word lists (one word per line) into a dictionary\n"
      "\n"
      "Options that may also come before the command (-d: every command but build and list;\n"
      "-s: check, close, match and spell):\n";
  for (const OptionSpec& option : kGlobalOptions) text += OptionLines(option);
  text +=
      "\n"
      "'velk-cli COMMAND --help' lists a command's own options.\n"
      "  -h, --help              display this help and exit\n" +
      OptionLines(kVersionOption) +
      "\n"
      "Exit status: 0 found (spell: every word known), 1 not found (spell: some word\n"
      "unknown), 2 trouble, 130 interrupted by Ctrl-C.\n";
  return text;
}

std::string CommandHelp(const Command& command) {
  std::string text;
  std::string_view lines = command.synopsis;
  for (bool first = true; !lines.empty(); first = false) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    text += (first ? "Usage: velk-cli " : "  or:  velk-cli ") + std::string(lines.substr(0, end)) +
            "\n";
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  text += std::string(command.about) + "\n\n";
  for (const OptionSpec& option : command.options) text += OptionLines(option);
  return text + OptionLines(kHelpOption) + OptionLines(kVersionOption);
}

std::string VersionText() {
  return std::string("velk-cli (Velk) ") + kVersionString +
         "\n"
         "The dictionary engine of Velk for terminals and scripts, and its dictionary compiler.\n";
}

std::optional<int> ParseProgramOptions(const std::vector<std::string>& args,
                                       std::span<const OptionSpec> accepted,
                                       const std::string& help, Output& out,
                                       ParsedOptions* options) {
  std::vector<std::string> words = {ProgramName()};
  words.insert(words.end(), args.begin(), args.end());
  if (!ParseOptions(words, accepted, false, options)) return TryHelp("");
  if (!options->Has(kHelpOption)) return std::nullopt;
  out.Append(help);
  return kExitSuccess;
}

}  // namespace velk::cli
