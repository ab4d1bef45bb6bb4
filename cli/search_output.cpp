/*
 * Runs one search from arguments to exit status. RunSearchCommand settles the operand before
 * opening the dictionary, then SearchAndPrint lets the command's search fill the engine's
 * suggestion list, which is printed only once the search has ended. That list is shared state:
 * each way out of SearchAndPrint after the search clears it.
 */
#include "cli/search_output.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

// The engine's strings hold at most 255 bytes and their NUL.
constexpr std::size_t kMaxQueryBytes = 255;

const OptionSpec kDistanceOption = {0, "distance", false};

void PrintSuggestions(const OrderedSuggestions& ordered, bool withDistance) {
  WordPrinter printer;
  // Room for the longest case: a TAB, the 11 characters of -2147483648, a newline and the NUL make
  // 14 bytes. Without distances it stays a bare newline.
  char suffix[16] = "\n";
  for (const Suggestion* entry : ordered.entries) {
    if (withDistance) std::snprintf(suffix, sizeof suffix, "\t%d\n", entry->distance);
    printer.Print(entry->word, suffix);
  }
}

int SearchAndPrint(void (*search)(const char*), const std::string& query, bool withDistance) {
  // Cleared before Ctrl-C is caught, so an early Ctrl-C is never lost.
  stopRequested.store(false);
  CatchInterrupt();
  try {
    search(query.c_str());
  } catch (const std::bad_alloc&) {
    ClearSuggestions();
    return Trouble("out of memory during the search");
  }
  // Ctrl-C while printing ends the program at once, as it does grep.
  std::signal(SIGINT, SIG_DFL);
  // Tested before anything is printed, so results from a dictionary that changed during the search
  // never reach the output.
  if (!DictionaryUnchanged()) {
    ClearSuggestions();
    return kExitTrouble;
  }
  const bool interrupted = Interrupted();
  const OrderedSuggestions ordered = OrderSuggestions();
  // Printing comes before ClearSuggestions because the entries are pointers to suggestions, not
  // copies.
  PrintSuggestions(ordered, withDistance);
  const bool found = !ordered.entries.empty();
  ClearSuggestions();
  if (!ordered.Consistent()) {
    return Trouble("internal error, please report: number_suggestions != inserted_count");
  }
  // An interrupted search reports that even when it printed words, since its list may be
  // incomplete.
  if (interrupted) return kExitInterrupted;
  return found ? kExitFound : kExitNotFound;
}

}  // namespace

int RunSearchCommand(const Args& args, const SearchCommand& command) {
  std::vector<OptionSpec> known = {kDictOption, kCaseOption};
  if (command.offersDistance) known.push_back(kDistanceOption);
  ParsedOptions options;
  std::string error;
  if (!ParseOptions(args, known, &options, &error)) return UsageError(error);
  if (options.operands.size() != 1) {
    return UsageError(std::string(command.name) + " needs exactly one " + command.operandName);
  }
  const std::string query = Utf8ToCodePage(options.operands[0]);
  if (query.size() > kMaxQueryBytes) {
    return UsageError(std::string("the ") + command.operandName + " has " +
                      std::to_string(query.size()) + " bytes in the code page; at most " +
                      std::to_string(kMaxQueryBytes) + " are allowed");
  }
  if (!OpenDictionary(options)) return kExitTrouble;
  return SearchAndPrint(command.search, query, options.Has(kDistanceOption.longName));
}

}  // namespace velk::cli
