// velk-cli close: the close spellings of one query, one per line; or of many queries, one
// line each.
#include "cli/alphabetical_listing.h"
#include "cli/close_search.h"
#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/line_reader.h"
#include "cli_support/query.h"
#include "platform/interrupt_stop.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kDistanceOption = {0, "distance", "",
                                        "follow each close spelling with a TAB and its distance"};
constexpr OptionSpec kOptions[] = {kDictOption, kCaseOption, kDistanceOption, kOrderOption,
                                   kLineBufferedOption};

// Many queries: one line per query, the query, then a TAB before each close spelling, so that a
// script splits a line at its TABs and finds the query first.
class QueryLines {
 public:
  QueryLines(const ChosenDictionary& chosen, Output& out, bool withDistance, bool alphabetical,
             std::stop_token stop)
      : chosen_(chosen), out_(out), withDistance_(withDistance), search_(chosen, stop) {
    search_.setAlphabetical(alphabetical);
  }

  // where: "NAME:LINE" for messages about a query read from a list, else empty.
  void Take(std::string_view utf8, const std::string& where) {
    if (!utf8.empty() && utf8.back() == '\r') utf8.remove_suffix(1);
    if (const std::string problem = TextProblem("query", utf8); !problem.empty()) {
      // No echo of what is not text; the empty line keeps one line per query.
      Trouble((where.empty() ? "" : where + ": ") + problem);
      badQuery_ = true;
      out_.EndLine();
      return;
    }
    const std::string query = chosen_.dictionary.codePage().FromUtf8(utf8);
    out_.Append(utf8);
    if (query.size() > kMaxWordBytes) {
      Trouble((where.empty() ? "" : where + ": ") + QueryTooLong("query", query.size()));
      badQuery_ = true;
    } else {
      const auto& found = search_.Find(query);
      PrintSuggestions(out_, chosen_.dictionary.codePage(), found, Layout::kAfterTabs,
                       withDistance_);
      found_ = found_ || !found.empty();
    }
    out_.EndLine();
  }
  // The queries of standard input, one per line; false on a read error (reported on
  // standard error).
  bool TakeStandardInput() {
    LineReader reader = LineReader::Open("-");
    std::string_view line;
    while (!InterruptStop::Interrupted() && out_.error() == 0 && reader.Next(&line)) {
      Take(line, reader.name() + ":" + std::to_string(reader.lineNumber()));
    }
    if (reader.error().empty()) return true;
    Trouble(reader.error());
    return false;
  }
  bool found() const { return found_; }
  bool trouble() const { return badQuery_ || search_.trouble(); }

 private:
  const ChosenDictionary& chosen_;
  Output& out_;
  bool withDistance_;
  CloseSearch search_;
  bool found_ = false;
  bool badQuery_ = false;
};

int CloseOneQuery(const ChosenDictionary& chosen, Output& out, const std::string& utf8,
                  bool withDistance, bool alphabetical) {
  std::string query;
  if (!QueryBytes(chosen, "close", utf8, "query", &query)) return kExitTrouble;
  const InterruptStop interrupt;
  CloseSearch search(chosen, interrupt.token());
  search.setAlphabetical(alphabetical);
  const auto& found = search.Find(query);
  PrintSuggestions(out, chosen.dictionary.codePage(), found, Layout::kOneALine, withDistance);
  if (InterruptStop::Interrupted()) SayStopped(found.size());
  const int status = SearchEndStatus(chosen, InterruptStop::Interrupted(), !found.empty());
  return search.trouble() ? kExitTrouble : status;
}

int RunClose(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.empty()) {
    return UsageError(invocation.command.name,
                      "close needs a query, or - for queries on standard input");
  }
  const std::optional<bool> alphabetical = AlphabeticalOrder(options, invocation.command.name);
  if (!alphabetical) return kExitTrouble;
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  const bool withDistance = options.Has(kDistanceOption);
  if (options.operands.size() == 1 && options.operands[0] != "-") {
    return CloseOneQuery(*chosen, invocation.out, options.operands[0], withDistance, *alphabetical);
  }
  invocation.out.SetLineBuffered(options.Has(kLineBufferedOption));
  const InterruptStop interrupt;
  QueryLines lines(*chosen, invocation.out, withDistance, *alphabetical, interrupt.token());
  bool readError = false;
  for (const std::string& operand : options.operands) {
    if (InterruptStop::Interrupted() || invocation.out.error() != 0) break;
    if (operand == "-") {
      readError = !lines.TakeStandardInput() || readError;
    } else {
      lines.Take(operand, "");
    }
  }
  const int status = SearchEndStatus(*chosen, InterruptStop::Interrupted(), lines.found());
  return lines.trouble() || readError ? kExitTrouble : status;
}

}  // namespace

const Command kCloseCommand = {
    "close",
    "close [OPTION]... QUERY\n"
    "close [OPTION]... QUERY QUERY... | -",
    "Print the close spellings of QUERY (within 1 edit, 2 from 7 characters on), one per\n"
    "line, nearest first, then in byte order (or, with --order=alphabetical, in the order of\n"
    "the dictionary's language). With several queries, or - for queries on\n"
    "standard input one per line, print one line per query: the query, then a TAB before\n"
    "each close spelling; a query without any stands alone on its line.\n"
    "Exit 0 if any was printed, else 1.",
    kOptions, RunClose};

}  // namespace velk::cli
