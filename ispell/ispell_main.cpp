// velk-ispell: Velk's dictionaries through the ispell pipe (ispell -a), which Emacs, Vim and
// many other editors speak to aspell and hunspell, and ispell -l's list of unknown words.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/ispell_streams.h"
#include "cli_support/line_reader.h"
#include "cli_support/usage.h"
#include "platform/interrupt_stop.h"
#include "textcheck/ispell_session.h"
#include "velk/personal_list.h"

namespace {

using namespace velk::cli;
using velk::InterruptStop;
namespace fs = std::filesystem;

constexpr std::string_view kIgnored = "accepted, as ispell's clients pass it; no effect";

constexpr OptionSpec kPipeOption = {'a', "", "", "answer each line of standard input as ispell -a"};
constexpr OptionSpec kListOption = {'l', "", "",
                                    "print the unknown words of standard input, one per line"};
constexpr OptionSpec kIspellDictOption = {
    'd', "", "DICT",
    "the dictionary: a file, an installed one by name (english,\n"
    "polish...) or a language (pl, en_GB, de_DE.UTF-8); default\n"
    "$VELK_DICTIONARY, then the one the desktop program\n"
    "remembers, then the locale's"};
constexpr OptionSpec kPersonalOption = {'p', "", "FILE",
                                        "the personal word list, which '*' adds to and '#' saves\n"
                                        "(default $XDG_DATA_HOME/velk/personal-words.LANGUAGE)"};
constexpr OptionSpec kBannerOption = {'v', "", "", "print the banner and exit (-vv too)"};
constexpr OptionSpec kEncodingOption = {'i', "", "ENCODING",
                                        "the encoding of standard input and output: UTF-8 only"};
constexpr OptionSpec kLongEncodingOption = {0, "encoding", "ENCODING", "the same as -i"};
constexpr OptionSpec kOptions[] = {kPipeOption,
                                   kListOption,
                                   kIspellDictOption,
                                   kPersonalOption,
                                   kBannerOption,
                                   kEncodingOption,
                                   kLongEncodingOption,
                                   {'m', "", "", kIgnored},
                                   {'B', "", "", kIgnored},
                                   {'C', "", "", kIgnored},
                                   {'S', "", "", kIgnored},
                                   {'t', "", "", kIgnored},
                                   {'n', "", "", kIgnored},
                                   {'H', "", "", kIgnored},
                                   kHelpOption,
                                   kVersionOption};

std::string Help() {
  std::string text =
      "Usage: velk-ispell -a [OPTION]...\n"
      "  or:  velk-ispell -l [OPTION]...\n"
      "Spell-check through the ispell pipe that editors speak (Emacs, Vim...): with -a,\n"
      "print the banner, then answer each line of standard input with a line per word\n"
      "(* known; & WORD COUNT OFFSET: CORRECTIONS; # WORD OFFSET without any) and a blank\n"
      "line. A line that begins with * adds its word to the personal list, & adds it in\n"
      "lower case, @ accepts it for the session, # saves the personal list, ! and % turn\n"
      "terse mode on and off, ^ checks the rest of the line. OFFSET counts characters.\n"
      "Words are those of velk-cli spell, with the case rule of prose. Exit 0, or 2 on\n"
      "trouble.\n"
      "\n";
  for (const OptionSpec& option : kOptions) text += OptionLines(option);
  return text;
}

int Run(const std::vector<std::string>& args, Output& out) {
  ParsedOptions options;
  if (const auto status = ParseProgramOptions(args, kOptions, Help(), out, &options)) {
    return *status;
  }
  if (options.Has(kVersionOption) || options.Has(kBannerOption)) {
    out.Append(IspellBanner());
    out.EndLine();
    return kExitSuccess;
  }
  for (const OptionSpec* encoding : {&kEncodingOption, &kLongEncodingOption}) {
    const std::string name = options.Value(*encoding);
    if (options.Has(*encoding) && name != "utf-8" && name != "UTF-8" && name != "utf8" &&
        name != "UTF8") {
      return UsageError("", "unsupported encoding '" + name + "': velk-ispell speaks UTF-8");
    }
  }
  const bool pipe = options.Has(kPipeOption), list = options.Has(kListOption);
  if (pipe == list) return UsageError("", "give -a (the pipe) or -l (the list), one of them");
  if (!options.operands.empty()) {
    return UsageError("", "files are not checked in place; give the text on standard input");
  }
  ParsedOptions dictionaryOptions;
  if (options.Has(kIspellDictOption)) {
    dictionaryOptions.values[kDictOption.key()] = options.Value(kIspellDictOption);
  }
  auto chosen = OpenChosenDictionary(dictionaryOptions);
  if (!chosen) return kExitTrouble;
  const bool named = options.Has(kPersonalOption);
  const std::string personalPath = named ? options.Value(kPersonalOption)
                                         : DefaultPersonalList(chosen->dictionary, chosen->path);
  PersonalWords personal(chosen->dictionary.codePage());
  std::string error;
  if (!personalPath.empty() && !ReadPersonalList(personalPath, true, &personal, &error, Note)) {
    return Trouble(error);
  }
  // The one list that served every language before there was a list per language: its words
  // stay known, and it is never written.
  const std::string shared =
      named || personalPath.empty() ? std::string() : SharedPersonalList(personalPath);
  if (!shared.empty() && !ReadPersonalList(shared, true, &personal, &error, Note)) {
    return Trouble(error);
  }
  const InterruptStop interrupt;
  WatchedDictionary dictionary(std::move(chosen->dictionary), chosen->path);
  StreamOutput answers(out);
  IspellSession session(dictionary, personal, {personalPath, !named}, interrupt.token(), answers);
  LineReader input = LineReader::Open("-");
  ReaderInput text(input);
  if (pipe) {
    session.Pipe(text);
  } else {
    session.List(text);
  }
  if (session.lost()) return kExitTrouble;
  if (!input.error().empty()) return Trouble(input.error());
  if (InterruptStop::Interrupted()) return kExitInterrupted;
  return session.saveFailed() ? kExitTrouble : kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) { return velk::cli::RunProgram(argc, argv, Run); }
