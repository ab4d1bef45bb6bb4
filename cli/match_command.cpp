// velk-cli match: the words matching a pattern, printed as they are found. A byte-order walk
// finds them in the order of the results, so nothing is kept: memory stays flat however
// many words a (looping, hostile) file gives, and Ctrl-C ends the search at once.
#include "cli/alphabetical_listing.h"
#include "cli/commands.h"
#include "cli/printing_sink.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/query.h"
#include "platform/interrupt_stop.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kOptions[] = {kDictOption, kCaseOption, kOrderOption};

int RunMatch(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.size() != 1)
    return UsageError(invocation.command.name, "match needs exactly one pattern");
  const std::optional<bool> alphabetical = AlphabeticalOrder(options, invocation.command.name);
  if (!alphabetical) return kExitTrouble;
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  std::string pattern;
  if (!QueryBytes(*chosen, invocation.command.name, options.operands[0], "pattern", &pattern))
    return kExitTrouble;
  const InterruptStop interrupt;
  std::size_t printed = 0;
  if (*alphabetical) {
    AlphabeticalListing listing;
    MatchPattern(chosen->dictionary, pattern, chosen->mode, listing, interrupt.token());
    printed = listing.Print(invocation.out, *chosen);
  } else {
    PrintingSink sink(invocation.out, chosen->dictionary.codePage());
    MatchPatternInBlocks(chosen->dictionary, pattern, chosen->mode, sink, interrupt.token());
    printed = sink.printed();
  }
  if (InterruptStop::Interrupted()) SayStopped(printed);
  return SearchEndStatus(*chosen, InterruptStop::Interrupted(), printed > 0);
}

}  // namespace

const Command kMatchCommand = {
    "match", "match [OPTION]... PATTERN",
    "Print the words that match PATTERN as a whole, one per line, in byte order, as they are\n"
    "found (or, with --order=alphabetical, in the order of the dictionary's language, once\n"
    "all are found): ? stands for one character, * for any run of characters, + for a run of\n"
    "at least one. Exit 0 if any was printed, else 1.",
    kOptions, RunMatch};

}  // namespace velk::cli
