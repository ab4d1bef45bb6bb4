// velk-cli match: the words matching a pattern.
#include "cli/commands.h"
#include "cli/search_output.h"
#include "engine/pattern_search.h"

namespace velk::cli {

int RunMatch(const Args& args) {
  return RunSearchCommand(args, {"match", "pattern", MatchPattern, false});
}

}  // namespace velk::cli
