// velk-cli dump: every word of a dictionary, in byte order, printed as the walk finds it.
// Ctrl-C ends it as it ends any filter: the words come in order, so what was printed is a
// whole beginning.
#include "cli/alphabetical_listing.h"
#include "cli/commands.h"
#include "cli/printing_sink.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kOptions[] = {kDictOption, kOrderOption};

int RunDump(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.size() > 1)
    return UsageError(invocation.command.name, "dump takes one dictionary file");
  const std::optional<bool> alphabetical = AlphabeticalOrder(options, invocation.command.name);
  if (!alphabetical) return kExitTrouble;
  const auto chosen =
      OpenChosenDictionary(options, options.operands.empty() ? nullptr : &options.operands[0]);
  if (!chosen) return kExitTrouble;
  if (*alphabetical) {
    AlphabeticalListing listing;
    ForEachWord(chosen->dictionary, listing);
    listing.Print(invocation.out, *chosen);
  } else {
    PrintingSink sink(invocation.out, chosen->dictionary.codePage());
    ForEachWordInBlocks(chosen->dictionary, sink);
  }
  return StillUnchanged(*chosen) ? kExitSuccess : kExitTrouble;
}

}  // namespace

const Command kDumpCommand = {
    "dump", "dump [OPTION]... [DICT]",
    "Print every word of the dictionary DICT (or the one of -d), one per line, in byte order\n"
    "(or, with --order=alphabetical, in the order of the dictionary's language).",
    kOptions, RunDump};

}  // namespace velk::cli
