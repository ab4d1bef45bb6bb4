// velk-cli list: the installed dictionaries, which -d takes by name or by language; shell
// completion reads it to offer them.
#include <string>

#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "velk/dictionary_lookup.h"

namespace velk::cli {
namespace {

int RunList(const Invocation& invocation) {
  if (!invocation.options.operands.empty()) {
    return UsageError(invocation.command.name, "list takes no operand");
  }
  const std::vector<InstalledDictionary> installed = InstalledDictionaries(DictionaryFolders());
  for (const InstalledDictionary& each : installed) {
    invocation.out.Append(each.name + "\t" + each.languageTag + "\t" + each.languageName + "\t" +
                          each.path);
    invocation.out.EndLine();
  }
  return installed.empty() ? kExitNotFound : kExitFound;
}

}  // namespace

const Command kListCommand = {
    "list",
    "list",
    "Print the installed dictionaries, sorted by name, one per line: the name, the language\n"
    "tag, the language and the file, separated by tabs.",
    {},
    RunList};

}  // namespace velk::cli
