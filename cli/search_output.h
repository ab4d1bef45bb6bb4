// What velk-cli close and match share: one query operand, the dictionary, the search run
// with Ctrl-C caught, and the results printed in the results box's order.
#pragma once

#include "cli/commands.h"

namespace velk::cli {

struct SearchCommand {
  const char* name;                   // the command's name, for messages
  const char* operandName;            // what its operand is called in messages ("query")
  void (*search)(const char* query);  // adds what it finds to the suggestion list
  bool offersDistance;                // takes --distance (a TAB and the distance per line)
};

// Parses args, opens the dictionary, runs the search and prints its results. Returns 0 when
// something was printed, 1 when nothing, 130 when interrupted (after printing what was found),
// 2 on a usage error or trouble.
int RunSearchCommand(const Args& args, const SearchCommand& command);

}  // namespace velk::cli
