// velk-cli match: the words matching a pattern, printed as they are found. A byte-order walk
// finds them in the order of the results, so nothing is kept: memory stays flat however
// many words a (looping, hostile) file gives, and Ctrl-C ends the search at once.
#include "cli/commands.h"
#include "cli/printing_sink.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/interrupt.h"
#include "cli_support/query.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kOptions[] = {kDictOption, kCaseOption};

int RunMatch(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.size() != 1)
    return UsageError(invocation.command.name, "match needs exactly one pattern");
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  std::string pattern;
  if (!QueryBytes(*chosen, invocation.command.name, options.operands[0], "pattern", &pattern))
    return kExitTrouble;
  const InterruptStop interrupt;
  PrintingSink sink(invocation.out, chosen->dictionary.codePage());
  MatchPattern(chosen->dictionary, pattern, chosen->mode, sink, interrupt.token());
  return SearchEndStatus(*chosen, InterruptStop::Interrupted(), sink.printed() > 0);
}

}  // namespace

const Command kMatchCommand = {
    "match", "match [OPTION]... PATTERN",
    "Print the words that match PATTERN as a whole, one per line, in byte order, as they are\n"
    "found: ? stands for one character, * for any run of characters, + for a run of at\n"
    "least one. Exit 0 if any was printed, else 1.",
    kOptions, RunMatch};

}  // namespace velk::cli
