// velk-cli spell: the unknown words of running text, as hunspell -l lists them, but each
// once (in the order they first appear) unless -n asks for every place.
#include <charconv>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/dictionary_choice.h"
#include "cli/interrupt.h"
#include "cli/line_reader.h"
#include "cli/query.h"
#include "cli/word_splitter.h"
#include "velk/corrections.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kLineNumberOption = {'n', "line-number", "",
                                          "print every occurrence as FILE:LINE:COLUMN: WORD"};
constexpr OptionSpec kSuggestOption = {0, "suggest", "N",
                                       "follow each unknown word with a TAB before each of its\n"
                                       "corrections, the likely word first, at most N\n"
                                       "(default 10)",
                                       true};
constexpr OptionSpec kPersonalOption = {'p', "personal", "FILE",
                                        "the words of FILE (UTF-8, one per line) are known too"};
constexpr OptionSpec kOptions[] = {kDictOption,    kCaseOption,     kLineNumberOption,
                                   kSuggestOption, kPersonalOption, kLineBufferedOption};

// A count in decimal digits, all of text; false when text is none.
bool ParseCount(const std::string& text, std::size_t* count) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *count);
  return error == std::errc() && stop == end;
}

// The words of a personal list, in the code page; in either-case mode folded to lower case,
// as the dictionary's lookups fold each letter.
class PersonalWords {
 public:
  explicit PersonalWords(const ChosenDictionary& chosen) : chosen_(chosen) {}

  // Reads the list at path (UTF-8, one word per line); false after reporting why.
  bool Read(const std::string& path) {
    LineReader reader = LineReader::Open(path);
    std::string_view line;
    while (reader.Next(&line)) {
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (const std::string problem = TextProblem("word", line); !problem.empty()) {
        Trouble(reader.name() + ":" + std::to_string(reader.lineNumber()) + ": " + problem +
                "; skipped");
      } else if (!line.empty()) {
        words_.insert(Key(line));
      }
    }
    if (reader.error().empty()) return true;
    Trouble(reader.error());
    return false;
  }
  bool Holds(std::string_view utf8) const { return !words_.empty() && words_.count(Key(utf8)); }

 private:
  std::string Key(std::string_view utf8) const {
    const CodePage& page = chosen_.dictionary.codePage();
    std::string bytes = page.FromUtf8(utf8);
    if (chosen_.mode == CaseMode::kEitherCase) {
      for (char& b : bytes) b = static_cast<char>(page.ToLower(static_cast<unsigned char>(b)));
    }
    return bytes;
  }

  const ChosenDictionary& chosen_;
  std::unordered_set<std::string> words_;
};

class SpellChecker {
 public:
  // suggestions: how many corrections follow each unknown word (0: none).
  SpellChecker(const ChosenDictionary& chosen, const PersonalWords& personal, Output& out,
               const ParsedOptions& options, std::size_t suggestions, std::stop_token stop)
      : chosen_(chosen),
        personal_(personal),
        out_(out),
        splitter_(chosen.dictionary.codePage()),
        stop_(std::move(stop)),
        everyPlace_(options.Has(kLineNumberOption)),
        suggestions_(suggestions) {}

  // Checks the text of input ("-": standard input); false on a read error (said).
  bool Check(const std::string& input) {
    LineReader reader = LineReader::Open(input);
    std::string_view line;
    while (!InterruptStop::Interrupted() && out_.error() == 0 && reader.Next(&line)) {
      splitter_.Split(line, &words_);
      for (const TextWord& word : words_) Take(word, reader);
    }
    if (reader.error().empty()) return true;
    Trouble(reader.error());
    return false;
  }
  bool anyUnknown() const { return anyUnknown_; }

 private:
  void Take(const TextWord& word, const LineReader& reader) {
    if (Known(word.utf8)) return;
    anyUnknown_ = true;
    const std::string utf8(word.utf8);
    if (everyPlace_) {
      out_.Append(reader.name() + ":" + std::to_string(reader.lineNumber()) + ":" +
                  std::to_string(word.column) + ": ");
    } else if (!listed_.insert(utf8).second) {
      return;
    }
    out_.Append(utf8);
    if (suggestions_ != 0) PrintCorrectionsOf(utf8);
    out_.EndLine();
  }

  // A word is known as written, with a typographic apostrophe as the plain one, or (as
  // hunspell breaks words) when each of its hyphen-joined parts is known.
  bool Known(std::string_view utf8) const {
    if (KnownAsIs(utf8)) return true;
    if (const std::size_t at = utf8.find("\u2019"); at != std::string_view::npos) {
      const std::string plain =
          std::string(utf8.substr(0, at)) + "'" + std::string(utf8.substr(at + 3));
      return Known(plain);
    }
    if (utf8.find('-') == std::string_view::npos) return false;
    for (std::size_t start = 0, end; start <= utf8.size(); start = end + 1) {
      end = std::min(utf8.find('-', start), utf8.size());
      if (!KnownAsIs(utf8.substr(start, end - start))) return false;
    }
    return true;
  }
  bool KnownAsIs(std::string_view utf8) const {
    const std::string bytes = chosen_.dictionary.codePage().FromUtf8(utf8);
    return WordExists(chosen_.dictionary, bytes, chosen_.mode) || personal_.Holds(utf8);
  }

  // A TAB before each correction, the likely word first. With -n a word may come back
  // thousands of times: its corrections are kept, up to a bound that hostile text cannot pass.
  void PrintCorrectionsOf(const std::string& utf8) {
    auto known = corrections_.find(utf8);
    if (known == corrections_.end()) {
      if (corrections_.size() == kMaxKeptCorrections) corrections_.clear();
      const std::string bytes = chosen_.dictionary.codePage().FromUtf8(utf8);
      known = corrections_
                  .emplace(utf8, FindCorrections(chosen_.dictionary, bytes, suggestions_, stop_))
                  .first;
    }
    for (const std::string& correction : known->second) {
      out_.Append("\t");
      out_.AppendWord(chosen_.dictionary.codePage(), correction);
    }
  }

  const ChosenDictionary& chosen_;
  const PersonalWords& personal_;
  Output& out_;
  WordSplitter splitter_;
  std::stop_token stop_;
  bool everyPlace_;
  std::size_t suggestions_;
  bool anyUnknown_ = false;
  std::vector<TextWord> words_;             // of the current line
  std::unordered_set<std::string> listed_;  // the unknown words printed
  static constexpr std::size_t kMaxKeptCorrections = 65536;
  std::unordered_map<std::string, std::vector<std::string>> corrections_;  // by unknown word
};

int RunSpell(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  const auto chosen = OpenChosenDictionary(options);
  if (!chosen) return kExitTrouble;
  PersonalWords personal(*chosen);
  if (options.Has(kPersonalOption) && !personal.Read(options.Value(kPersonalOption))) {
    return kExitTrouble;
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
  invocation.out.SetLineBuffered(options.Has(kLineBufferedOption));
  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.push_back("-");
  const InterruptStop interrupt;
  SpellChecker checker(*chosen, personal, invocation.out, options, suggestions, interrupt.token());
  bool readError = false;
  for (const std::string& input : inputs) {
    if (InterruptStop::Interrupted() || invocation.out.error() != 0) break;
    readError = !checker.Check(input) || readError;
  }
  const int status = SearchEndStatus(*chosen, InterruptStop::Interrupted(), !checker.anyUnknown());
  return readError ? kExitTrouble : status;
}

}  // namespace

const Command kSpellCommand = {
    "spell", "spell [OPTION]... [FILE]...",
    "Print the unknown words of UTF-8 text, each once, in the order they first appear.\n"
    "Without FILE, or for -, read standard input. Words are runs of letters that the\n"
    "dictionary's code page holds; an apostrophe or a hyphen between two letters belongs\n"
    "to the word. Exit 0 if every word is known, 1 if some are not.",
    kOptions, RunSpell};

}  // namespace velk::cli
