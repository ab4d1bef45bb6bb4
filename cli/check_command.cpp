// velk-cli check: one word answered in words, or many words filtered grep style.
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/line_reader.h"
#include "cli_support/query.h"
#include "velk/search.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kInvertOption = {'v', "invert-match", "", "print the words that do not exist"};
constexpr OptionSpec kQuietOption = {'q', "quiet", "", "print nothing; the exit status tells"};
constexpr OptionSpec kOptions[] = {kDictOption, kCaseOption, kInvertOption, kQuietOption,
                                   kLineBufferedOption};

// Whether a UTF-8 word exists. Characters outside the code page make it one that does not.
bool Exists(const ChosenDictionary& chosen, std::string_view utf8) {
  return WordExists(chosen.dictionary, chosen.dictionary.codePage().FromUtf8(utf8), chosen.mode);
}

// Prints each word that exists (invert: that does not), as grep prints its matching lines.
class Filter {
 public:
  Filter(const ChosenDictionary& chosen, Output& out, bool invert, bool quiet)
      : chosen_(chosen), out_(out), invert_(invert), quiet_(quiet) {}

  // Takes one word; a line of input that holds a NUL byte or is not UTF-8 (bad) is no word
  // and counts as one that does not exist. Returns false once nothing more needs reading
  // (quiet, and one printed).
  bool Take(std::string_view word, bool bad = false) {
    if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
    if (word.empty()) return true;
    const bool exists = !bad && Exists(chosen_, word);
    if (exists == invert_) return true;
    ++printed_;
    if (quiet_) return false;
    out_.Append(word);
    out_.EndLine();
    return out_.error() == 0;
  }
  // The words of standard input, one per line. Returns false on a read error (reported
  // on standard error) or when nothing more needs reading.
  bool TakeStandardInput() {
    LineReader reader = LineReader::Open("-");
    std::string_view line;
    while (reader.Next(&line)) {
      const std::string problem = TextProblem("word", line);
      if (!problem.empty()) {
        Trouble(reader.name() + ":" + std::to_string(reader.lineNumber()) + ": " + problem);
      }
      if (!Take(line, !problem.empty())) return false;
    }
    readError_ = !reader.error().empty();
    if (readError_) Trouble(reader.error());
    return !readError_;
  }
  std::size_t printed() const { return printed_; }
  bool readError() const { return readError_; }

 private:
  const ChosenDictionary& chosen_;
  Output& out_;
  bool invert_;
  bool quiet_;
  std::size_t printed_ = 0;
  bool readError_ = false;
};

int CheckOneWord(const ChosenDictionary& chosen, Output& out, const std::string& word, bool quiet) {
  if (const std::string problem = TextProblem("word", word); !problem.empty()) {
    return UsageError("check", problem);
  }
  const bool exists = Exists(chosen, word);
  if (!StillUnchanged(chosen)) return kExitTrouble;
  if (!quiet) out.Append(exists ? "This word exists\n" : "This word does not exist\n");
  return exists ? kExitFound : kExitNotFound;
}

int RunCheck(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.empty()) {
    return UsageError(invocation.command.name, "check needs a word, or - for standard input");
  }
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  const bool invert = options.Has(kInvertOption);
  const bool quiet = options.Has(kQuietOption);
  if (options.operands.size() == 1 && options.operands[0] != "-" && !invert) {
    return CheckOneWord(*chosen, invocation.out, options.operands[0], quiet);
  }
  invocation.out.SetLineBuffered(options.Has(kLineBufferedOption));
  Filter filter(*chosen, invocation.out, invert, quiet);
  for (const std::string& operand : options.operands) {
    if (operand == "-") {
      if (!filter.TakeStandardInput()) break;
      continue;
    }
    const std::string problem = TextProblem("word", operand);
    if (!problem.empty()) Trouble(problem);
    if (!filter.Take(operand, !problem.empty())) break;
  }
  if (!StillUnchanged(*chosen) || filter.readError()) return kExitTrouble;
  return filter.printed() > 0 ? kExitFound : kExitNotFound;
}

}  // namespace

const Command kCheckCommand = {
    "check",
    "check [OPTION]... WORD\n"
    "check [OPTION]... WORD... | -",
    "With one WORD, say whether it exists: \"This word exists\" (exit 0) or \"This word\n"
    "does not exist\" (exit 1). With several words, or - for words on standard input one per\n"
    "line, print the words that exist, grep style (exit 0 if any was printed, else 1).\n"
    "A line holding a NUL byte is no word: it counts as not existing and is reported.",
    kOptions, RunCheck};

}  // namespace velk::cli
