// velk-cli close: the close spellings of a query.
#include "cli/commands.h"
#include "cli/search_output.h"
#include "engine/close_spellings.h"

namespace velk::cli {

int RunClose(const Args& args) {
  return RunSearchCommand(args, {"close", "query", FindCloseSpellings, true});
}

}  // namespace velk::cli
