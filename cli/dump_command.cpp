// velk-cli dump: every word of a dictionary, in byte order.
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "engine/word_enumeration.h"

namespace velk::cli {

int RunDump(const Args& args) {
  ParsedOptions options;
  std::string error;
  if (!ParseOptions(args, {}, &options, &error)) return UsageError(error);
  if (options.operands.size() != 1) return UsageError("dump needs one dictionary file");
  options.values[kDictOption.longName] = options.operands[0];
  if (!OpenDictionary(options)) return kExitTrouble;
  WordPrinter printer;
  ForEachWord([&printer](std::string_view word) { printer.Print(word); });
  return DictionaryUnchanged() ? kExitFound : kExitTrouble;
}

}  // namespace velk::cli
