// The dictionary a command reads: which file, where its name came from, and the checks
// around a search.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli_support/options.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk::cli {

struct ChosenDictionary {
  Dictionary dictionary;
  std::string path;
  std::string origin;  // " (named by ...)" when the path came from elsewhere than the command line
  CaseMode mode;       // from -s
};

// Opens the dictionary named by operand (info and dump; may be null), else --dict, else
// $VELK_DICTIONARY, else the desktop program's settings. On failure prints
// "velk-cli: PATH: REASON" (with where PATH came from) and returns nothing.
std::optional<ChosenDictionary> OpenChosenDictionary(const ParsedOptions& options,
                                                     const std::string* operand = nullptr);

// After reading the dictionary: true while its file is as it was opened; else prints that
// it changed during the search, so that the results may be wrong, and returns false.
bool StillUnchanged(const ChosenDictionary& chosen);

// A search that Ctrl-C stopped says so on standard error, with how many words it found, as
// the window's Abort does: "velk-cli: Stopped by interrupt: 12 words found so far".
void SayStopped(std::size_t found);

// The exit status after a search: 2 when the file changed during it (reported on
// standard error), else 130 when Ctrl-C stopped it, else 0 when it found something, else 1.
int SearchEndStatus(const ChosenDictionary& chosen, bool interrupted, bool found);

}  // namespace velk::cli
