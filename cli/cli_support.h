// What velk-cli's commands share: exit statuses, messages, the dictionary to use, output,
// and Ctrl-C.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"

namespace velk::cli {

// grep's convention, and the shell's for an interrupt.
enum ExitStatus { kExitFound = 0, kExitNotFound = 1, kExitTrouble = 2, kExitInterrupted = 130 };

// The full usage text (what --help prints).
const char* UsageText();

// Prints "velk-cli: MESSAGE" and the usage text on standard error; returns kExitTrouble.
int UsageError(const std::string& message);

// Prints "velk-cli: MESSAGE" on standard error; returns kExitTrouble.
int Trouble(const std::string& message);

// The options every dictionary command takes: -d/--dict PATH, -s/--case-sensitive.
extern const OptionSpec kDictOption;
extern const OptionSpec kCaseOption;

// The dictionary path: --dict, else $VELK_DICTIONARY, else the one the desktop program
// remembers; empty when there is none.
std::string DictionaryPath(const ParsedOptions& options);

// Loads the dictionary of options (see DictionaryPath) and sets caseSensitive from -s.
// On failure prints "velk-cli: PATH: REASON" and returns false.
bool OpenDictionary(const ParsedOptions& options);

// After a command has read the dictionary: true while its file is as it was loaded; else
// prints "velk-cli: PATH: changed on disk since it was loaded" and returns false, since what
// was read from it may be wrong.
bool DictionaryUnchanged();

// Code-page words written to standard output as UTF-8, gathered into large blocks: one
// write for thousands of words instead of one for each. What is left goes out when the
// printer goes.
class WordPrinter {
 public:
  WordPrinter();
  ~WordPrinter();
  WordPrinter(const WordPrinter&) = delete;
  WordPrinter& operator=(const WordPrinter&) = delete;

  // The word as UTF-8, then suffix.
  void Print(std::string_view word, std::string_view suffix = "\n");

 private:
  void WriteBlock();
  std::string block_;
};

// Ctrl-C sets stopRequested so a running search unwinds; Interrupted() tells whether it did.
void CatchInterrupt();
bool Interrupted();

}  // namespace velk::cli
