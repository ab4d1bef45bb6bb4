// velk-cli spell: the unknown words of running text, as hunspell -l lists them, but each
// once (in the order they first appear) unless -n asks for every place.
#include <charconv>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cli/commands.h"
#include "cli_support/cli_support.h"
#include "cli_support/dictionary_choice.h"
#include "cli_support/line_reader.h"
#include "platform/interrupt_stop.h"
#include "velk/corrections.h"
#include "velk/offered_corrections.h"
#include "velk/personal_list.h"
#include "velk/spelling.h"
#include "velk/text_words.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kExactCaseOption = {
    's', kCaseOption.longName, "",
    "letter case matters: a word must stand as in the dictionary\n"
    "(default: a word in lower case stands Capitalised and in\n"
    "CAPITALS too, a Capitalised one in CAPITALS)"};
constexpr OptionSpec kIgnoreCaseOption = {'i', "ignore-case", "", "letters match either case"};
constexpr OptionSpec kLineNumberOption = {
    'n', "line-number", "",
    "print every occurrence as FILE:LINE:COLUMN: WORD; columns\n"
    "as GCC and the GNU Coding Standards count them: the first\n"
    "is 1, tab stops every 8, a wide character takes 2"};
constexpr OptionSpec kSuggestOption = {0, "suggest", "N",
                                       "follow each unknown word with a TAB before each of its\n"
                                       "corrections, the likely word first, at most N\n"
                                       "(default 10)",
                                       true};
constexpr OptionSpec kPersonalOption = {'p', "personal", "FILE",
                                        "the words of FILE (UTF-8, one per line) are known too"};
constexpr OptionSpec kOptions[] = {kDictOption,        kExactCaseOption, kIgnoreCaseOption,
                                   kLineNumberOption,  kSuggestOption,   kPersonalOption,
                                   kLineBufferedOption};

// A count in decimal digits, all of text; false when text is none.
bool ParseCount(const std::string& text, std::size_t* count) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *count);
  return error == std::errc() && stop == end;
}

class SpellChecker {
 public:
  // suggestions: how many corrections follow each unknown word (0: none).
  SpellChecker(const ChosenDictionary& chosen, const Speller& speller, Output& out,
               const ParsedOptions& options, std::size_t suggestions, std::stop_token stop)
      : speller_(speller),
        out_(out),
        corrections_(chosen.dictionary, suggestions, std::move(stop)),
        words_(options.Has(kLineNumberOption)),
        everyPlace_(options.Has(kLineNumberOption)),
        suggest_(suggestions != 0) {}

  // Checks the text of input ("-": standard input); false on trouble (said): a read error,
  // or a binary file, which is skipped.
  bool Check(const std::string& input) {
    LineReader reader = LineReader::Open(input);
    if (reader.LooksBinary()) {
      Trouble(reader.name() + ": binary file, skipped");
      return false;
    }
    std::string_view piece;
    bool startsLine = false;
    while (!InterruptStop::Interrupted() && out_.error() == 0 &&
           reader.NextPiece(&piece, &startsLine)) {
      if (startsLine) words_.StartLine();
      words_.Split(piece, &found_);
      for (const TextWord& word : found_) {
        speller_.UnknownParts(word, &unknown_);
        for (const TextWord& part : unknown_) Report(part, reader);
      }
    }
    if (reader.error().empty()) return true;
    Trouble(reader.error());
    return false;
  }
  bool anyUnknown() const { return anyUnknown_; }

 private:
  void Report(const TextWord& word, const LineReader& reader) {
    anyUnknown_ = true;
    if (everyPlace_) {
      out_.Append(reader.name() + ":" + std::to_string(reader.lineNumber()) + ":" +
                  std::to_string(word.column) + ": ");
    } else if (!listed_.insert(speller_.Normalized(word.text)).second) {
      return;
    }
    out_.Append(word.text);
    if (suggest_) {
      for (const std::string& correction : corrections_.For(word.text)) {
        out_.Append("\t");
        out_.Append(correction);
      }
    }
    out_.EndLine();
  }

  const Speller& speller_;
  Output& out_;
  Corrections corrections_;
  TextWords words_;
  bool everyPlace_;
  bool suggest_;
  bool anyUnknown_ = false;
  std::vector<TextWord> found_;             // of the current piece
  std::vector<TextWord> unknown_;           // of the current word
  std::unordered_set<std::string> listed_;  // the unknown words printed, normalised
};

int RunSpell(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.Has(kExactCaseOption) && options.Has(kIgnoreCaseOption)) {
    return UsageError(invocation.command.name, "-s and -i exclude each other");
  }
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  PersonalWords personal(chosen->dictionary.codePage());
  if (options.Has(kPersonalOption)) {
    std::string error;
    if (!ReadPersonalList(options.Value(kPersonalOption), false, &personal, &error, Note)) {
      return Trouble(error);
    }
  }
  std::size_t suggestions = 0;
  if (options.Has(kSuggestOption)) {
    const std::string count = options.Value(kSuggestOption);
    if (count.empty()) {
      suggestions = kDefaultCorrectionCount;
    } else if (!ParseCount(count, &suggestions) || suggestions == 0) {
      return UsageError(invocation.command.name, "invalid number of suggestions: '" + count + "'");
    }
  }
  const CaseMode rule = options.Has(kExactCaseOption)    ? CaseMode::kExactCase
                        : options.Has(kIgnoreCaseOption) ? CaseMode::kEitherCase
                                                         : CaseMode::kProseCase;
  const Speller speller(chosen->dictionary, rule, personal);
  invocation.out.SetLineBuffered(options.Has(kLineBufferedOption));
  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.push_back("-");
  const InterruptStop interrupt;
  SpellChecker checker(*chosen, speller, invocation.out, options, suggestions, interrupt.token());
  bool trouble = false;
  for (const std::string& input : inputs) {
    if (InterruptStop::Interrupted() || invocation.out.error() != 0) break;
    trouble = !checker.Check(input) || trouble;
  }
  const int status = SearchEndStatus(*chosen, InterruptStop::Interrupted(), !checker.anyUnknown());
  return trouble ? kExitTrouble : status;
}

}  // namespace

const Command kSpellCommand = {
    "spell", "spell [OPTION]... [FILE]...",
    "Print the unknown words of UTF-8 text, each once, in the order they first appear.\n"
    "Without FILE, or for -, read standard input. Words are what Unicode counts as words:\n"
    "letters of any script, with apostrophes between letters; words joined by hyphens are\n"
    "known when the whole is or each part is, else each unknown part is reported. A word\n"
    "with a letter the dictionary's code page lacks is unknown. Tokens holding a digit or\n"
    "an underscore (GPLv3, SIGUSR1, x86_64), URLs and e-mail addresses are skipped. A\n"
    "binary file (a NUL byte in its first 32 KiB) is skipped with a message.\n"
    "Exit 0 if every word is known, 1 if some are not, 2 on trouble (a file that cannot\n"
    "be read, a binary file).",
    kOptions, RunSpell};

}  // namespace velk::cli
