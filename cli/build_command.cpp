// velk-cli build: compiles word lists into a dictionary file.
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "builder/code_page_choice.h"
#include "builder/dictionary_builder.h"
#include "builder/language_name.h"
#include "builder/word_list.h"
#include "cli/commands.h"
#include "cli/hunspell_input.h"
#include "cli_support/cli_support.h"
#include "cli_support/line_reader.h"
#include "platform/file_kind.h"
#include "platform/file_write.h"

namespace velk::cli {
namespace {

constexpr OptionSpec kOutputOption = {'o', "output", "OUT",
                                      "the dictionary to write; - for standard output"};
constexpr OptionSpec kEncodingOption = {0, "input-encoding", "NAME",
                                        "the encoding of the word lists, any name iconv knows\n"
                                        "(default UTF-8; CP1252, latin1, ISO-8859-15...)"};
constexpr OptionSpec kCodePageOption = {0, "code-page", "NAME",
                                        "the dictionary's code page: WINDOWS-1252, WINDOWS-1250,\n"
                                        "WINDOWS-1251, WINDOWS-1253, WINDOWS-1254, WINDOWS-1257,\n"
                                        "ISO-8859-3, ISO-8859-16, WINDOWS-1255, WINDOWS-1256,\n"
                                        "WINDOWS-874 or RK1048 (or another iconv name of one);\n"
                                        "default the first of these that holds every word"};
constexpr OptionSpec kLanguageOption = {
    0, "language", "TAG",
    "record the words' language, a BCP 47 tag (ru, cs, pt-BR),\n"
    "with its English name"};
constexpr OptionSpec kSkipInvalidOption = {
    0, "skip-invalid", "PERCENT",
    "skip the words the dictionary cannot hold, and count them;\n"
    "the build fails when they are more than PERCENT of the\n"
    "words (default 1)",
    true};
constexpr OptionSpec kHunspellOption = {
    0, "hunspell", "PATH.dic",
    "compile the word forms of a hunspell dictionary: its\n"
    "stems with their prefixes and suffixes (compound words only\n"
    "where the .dic lists them), instead of word lists"};
constexpr OptionSpec kAffOption = {0, "aff", "PATH",
                                   "the hunspell dictionary's affix file (default: the\n"
                                   ".aff beside the .dic)"};
constexpr OptionSpec kFormsOption = {0, "forms", "WHICH",
                                     "which forms of a hunspell dictionary: all (default),\n"
                                     "suffixed (no prefixes), or one-suffix (no prefixes and\n"
                                     "no suffix on a suffix), for a language whose forms are\n"
                                     "too many"};
constexpr OptionSpec kMaxFormsOption = {0, "max-forms", "N",
                                        "refuse a hunspell dictionary whose forms, repeats\n"
                                        "counted, would be more than N (default 500000000;\n"
                                        "0 for no limit)"};
constexpr OptionSpec kOptions[] = {kOutputOption,   kEncodingOption,    kCodePageOption,
                                   kLanguageOption, kSkipInvalidOption, kHunspellOption,
                                   kAffOption,      kFormsOption,       kMaxFormsOption};

constexpr const char* kStandardOutputName = "(standard output)";

// The longest line that may hold a word: 255 characters of up to 4 bytes in UTF-8 (or
// UTF-16, UTF-32), a CR and a byte order mark, and room to spare for encodings with shifts.
// A longer line is refused (or skipped) as soon as it passes this, without being read whole.
constexpr std::size_t kMaxLineBytes = 4096;
// How much of a list is read before its words are taken.
constexpr std::size_t kPieceBytes = 1 << 20;

// Reads the words of an input (a file, or standard input for "-") into *listed: a piece at a
// time where the encoding allows it, so that memory goes to the words rather than the text,
// and line by line, so that no line is held longer than kMaxLineBytes. Plain reads, so that
// pipes and process substitutions serve as well as files. False with the reason in *error.
bool ReadInput(const std::string& operand, const WordListOptions& options, bool inPieces,
               ListedWords* listed, std::size_t* skipped, Error* error) {
  LineReader reader = LineReader::Open(operand);
  reader.LimitLines(kMaxLineBytes);
  reader.KeepByteOrderMark();  // ReadWordList knows whether the list is UTF-8
  std::string piece;
  std::uint32_t linesBefore = 0;
  std::string_view line;
  while (reader.Next(&line)) {
    if (reader.cut()) {
      if (!options.skipInvalid) {
        *error = {ErrorCode::kInvalidWord,
                  reader.name() + ":" + std::to_string(reader.lineNumber()) +
                      ": line of more than " + std::to_string(kMaxLineBytes) +
                      " bytes; a word holds at most " + std::to_string(kMaxWordBytes)};
        return false;
      }
      ++*skipped;
      piece.push_back('\n');  // an empty line keeps the numbers of the lines after it
      continue;
    }
    piece.append(line);
    if (reader.lineEnded()) piece.push_back('\n');
    if (inPieces && piece.size() >= kPieceBytes) {
      if (!ReadWordList(piece, reader.name(), options, listed, skipped, error, linesBefore)) {
        return false;
      }
      linesBefore = static_cast<std::uint32_t>(reader.lineNumber());
      piece.clear();
    }
  }
  if (!reader.error().empty()) {
    *error = {ErrorCode::kCannotOpen, reader.error()};
    return false;
  }
  return ReadWordList(piece, reader.name(), options, listed, skipped, error, linesBefore);
}

void PrintSummary(const std::string& out, const BuildStats& stats, const CodePage& codePage,
                  const DictionaryLanguage& language, std::size_t bytes, std::size_t skipped,
                  double seconds) {
  if (skipped != 0) {
    std::fprintf(stderr, "velk-cli: skipped %zu invalid word%s\n", skipped,
                 skipped == 1 ? "" : "s");
  }
  const double fill = stats.cells == 0 ? 0.0 : 100.0 * stats.transitions / stats.cells;
  std::fprintf(stderr,
               "velk-cli: wrote %s: %zu words, %zu nodes, %zu cells, %zu bytes, fill %.2f%%, "
               "code page %s%s, %.3f s\n",
               out.c_str(), stats.words, stats.nodes, stats.cells, bytes, fill,
               std::string(codePage.name()).c_str(),
               language.tag.empty() ? "" : (", language " + language.tag).c_str(), seconds);
}

// The descriptor that out means: 1 for "-", the one a name such as /dev/stdout or
// /proc/self/fd/N gives; nothing for a file to replace.
std::optional<int> OutputDescriptor(const std::string& out) {
  return out == "-" ? std::optional<int>(STDOUT_FILENO) : DescriptorNamedBy(out);
}

// What the summary and the messages call out.
std::string OutputName(const std::string& out) {
  return OutputDescriptor(out) == STDOUT_FILENO ? kStandardOutputName : out;
}

// Writes the image to out: to a descriptor when out names one (never replacing the file it
// is open on), else to a file replaced at once. Standard output's failure is left for main
// to report, as for every command.
bool WriteImage(const std::string& out, const std::vector<std::uint32_t>& image,
                Output& standardOutput) {
  const std::string_view bytes(reinterpret_cast<const char*>(image.data()),
                               image.size() * sizeof image[0]);
  const std::optional<int> fd = OutputDescriptor(out);
  if (!fd) {
    std::string error;
    if (WriteFileAtomically(out, bytes.data(), bytes.size(), &error)) return true;
    Trouble(error);
    return false;
  }
  if (*fd == STDOUT_FILENO) {
    standardOutput.Append(bytes);
    return standardOutput.Flush();
  }
  Output other(*fd);
  other.Append(bytes);
  if (other.Flush()) return true;
  Trouble("cannot write " + out + ": " + Reason(other.error()));
  return false;
}

// The file that writing out would replace or write into; nothing when there is none yet.
std::optional<FileIdentity> OutputFile(const std::string& out) {
  const std::optional<int> fd = OutputDescriptor(out);
  return fd ? RegularFileOn(*fd) : RegularFileAt(out);
}

// Whether out is none of inputs (word lists, "-" for standard input, or a hunspell
// dictionary's two files), links and all; else says which it is. Writing the dictionary over
// its own source would lose the source.
bool OutputIsNoInput(const std::string& out, const std::vector<std::string>& inputs) {
  const std::optional<FileIdentity> output = OutputFile(out);
  if (!output) return true;
  for (const std::string& input : inputs) {
    const bool standardInput = input == "-";
    if ((standardInput ? RegularFileOn(STDIN_FILENO) : RegularFileAt(input)) == output) {
      Trouble(OutputName(out) + ": it is also an input (" +
              (standardInput ? std::string("standard input") : input) +
              "); write the dictionary to another file");
      return false;
    }
  }
  return true;
}

// A share given in percent ("1", "2.5") as a fraction.
bool ParsePercent(const std::string& text, double* share) {
  double percent = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, percent);
  if (error != std::errc() || stop != end || !(percent >= 0 && percent <= 100)) return false;
  *share = percent / 100;
  return true;
}

// A build that yields no word writes nothing: an empty dictionary is never what was meant.
bool RefuseEmpty(const std::string& out, const BuildStats& stats) {
  if (stats.words != 0) return false;
  Trouble(OutputName(out) + ": no word to write; nothing written");
  return true;
}

std::string SupportedCodePages() {
  std::string names;
  for (const CodePage& codePage : CodePage::Supported()) {
    names += (names.empty() ? "" : ", ") + std::string(codePage.name());
  }
  return names;
}

// build --hunspell: the forms of a hunspell dictionary instead of word lists.
int BuildFromHunspell(const Invocation& invocation, const std::string& out,
                      const WordListOptions& listOptions, const DictionaryLanguage& language,
                      std::chrono::steady_clock::time_point start) {
  const ParsedOptions& options = invocation.options;
  if (!options.operands.empty()) {
    return UsageError(invocation.command.name, "--hunspell takes no word lists");
  }
  if (options.Has(kEncodingOption)) {
    return UsageError(invocation.command.name,
                      "--input-encoding is for word lists; the .aff names its own encoding");
  }
  hunspell::CompileOptions compile;
  compile.codePage = listOptions.codePage;
  compile.skipInvalid = listOptions.skipInvalid;
  compile.skipLimit = listOptions.skipLimit;
  compile.language = language;
  if (options.Has(kFormsOption)) {
    const std::string forms = options.Value(kFormsOption);
    if (forms == "suffixed") {
      compile.scope.prefixes = false;
    } else if (forms == "one-suffix") {
      compile.scope.prefixes = compile.scope.secondSuffixes = false;
    } else if (forms != "all") {
      return UsageError(invocation.command.name,
                        "unknown --forms '" + forms + "' (all, suffixed or one-suffix)");
    }
  }
  if (options.Has(kMaxFormsOption)) {
    const std::string limit = options.Value(kMaxFormsOption);
    const char* const end = limit.data() + limit.size();
    const auto [stop, failure] = std::from_chars(limit.data(), end, compile.maxForms);
    if (failure != std::errc() || stop != end) {
      return UsageError(invocation.command.name,
                        "--max-forms takes a number of forms, not '" + limit + "'");
    }
  }
  const std::string dic = options.Value(kHunspellOption);
  const std::string aff =
      options.Has(kAffOption) ? options.Value(kAffOption) : AffixFileBeside(dic);
  if (!OutputIsNoInput(out, {dic, aff})) return kExitTrouble;
  std::vector<std::uint32_t> image;
  hunspell::CompileResult result;
  if (!CompileHunspellFiles(dic, aff, compile, &image, &result)) return kExitTrouble;
  if (RefuseEmpty(out, result.stats)) return kExitTrouble;
  if (!WriteImage(out, image, invocation.out)) return kExitTrouble;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintSummary(out == "-" ? kStandardOutputName : out, result.stats, *result.codePage, language,
               image.size() * sizeof image[0], result.skipped, elapsed.count());
  return kExitSuccess;
}

// What build's options ask for, beside the inputs.
struct BuildRequest {
  std::string out;  // the -o operand
  WordListOptions listOptions;
  DictionaryLanguage language;  // none without --language
};

// Reads build's options into *request. The exit status, after saying why, when they are
// wrong.
std::optional<int> ReadBuildOptions(const Invocation& invocation, BuildRequest* request) {
  const ParsedOptions& options = invocation.options;
  const std::string_view command = invocation.command.name;
  request->out = options.Value(kOutputOption);
  if (request->out.empty()) {
    return UsageError(command, "build needs -o OUT, the dictionary file to write");
  }
  if (const std::optional<int> fd = OutputDescriptor(request->out); fd && ::isatty(*fd)) {
    return Trouble("a dictionary is not written to a terminal; redirect standard output");
  }
  WordListOptions& listOptions = request->listOptions;
  if (options.Has(kEncodingOption)) {
    listOptions.inputEncoding = options.Value(kEncodingOption);
  }
  if (!KnownInputEncoding(listOptions.inputEncoding)) {
    return UsageError(command, "unknown input encoding '" + listOptions.inputEncoding +
                                   "' (iconv --list shows the names it knows)");
  }
  if (options.Has(kCodePageOption)) {
    const std::string name = options.Value(kCodePageOption);
    listOptions.codePage = CodePage::Named(name);
    if (listOptions.codePage == nullptr) {
      return UsageError(command, "unknown code page '" + name + "' (a dictionary can be in " +
                                     SupportedCodePages() + ")");
    }
  }
  listOptions.skipInvalid = options.Has(kSkipInvalidOption);
  if (listOptions.skipInvalid && !options.Value(kSkipInvalidOption).empty()) {
    const std::string percent = options.Value(kSkipInvalidOption);
    if (!ParsePercent(percent, &listOptions.skipLimit)) {
      return UsageError(command,
                        "--skip-invalid takes a percentage from 0 to 100, not '" + percent + "'");
    }
  }
  if (options.Has(kLanguageOption)) {
    std::string why;
    auto tagged = LanguageOfTag(options.Value(kLanguageOption), &why);
    if (!tagged) return UsageError(command, "language " + why);
    request->language = std::move(*tagged);
  }
  return std::nullopt;
}

// The words of build's word lists, in the code page chosen for them.
struct ListWords {
  std::vector<std::string> words;
  const CodePage* codePage = nullptr;
  std::size_t skipped = 0;  // words left out by --skip-invalid
};

// Reads the word lists of build's operands (standard input without one) into *read. The exit
// status, after saying why, when they cannot be read or hold words the dictionary cannot.
std::optional<int> ReadWordLists(const Invocation& invocation, const BuildRequest& request,
                                 ListWords* read) {
  const ParsedOptions& options = invocation.options;
  if (options.Has(kAffOption) || options.Has(kFormsOption) || options.Has(kMaxFormsOption)) {
    return UsageError(invocation.command.name, "--aff, --forms and --max-forms go with --hunspell");
  }
  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.push_back("-");
  if (!OutputIsNoInput(request.out, inputs)) return kExitTrouble;
  const WordListOptions& listOptions = request.listOptions;
  ListedWords listed;
  Error error;
  const bool inPieces = SplitsAtLineFeeds(listOptions.inputEncoding);
  for (const std::string& input : inputs) {
    if (!ReadInput(input, listOptions, inPieces, &listed, &read->skipped, &error)) {
      // A list in another encoding is the likely cause: say how to name it.
      if (!options.Has(kEncodingOption) && error.code == ErrorCode::kInvalidText) {
        error.message += "; give the list's encoding with --input-encoding";
      }
      return Trouble(error.message);
    }
  }
  read->codePage = ChooseCodePage(listed, listOptions, &error);
  if (read->codePage == nullptr) return Trouble(error.message);
  const std::size_t listedCount = listed.words.size() + read->skipped;
  const std::u32string lacking =
      listOptions.skipInvalid ? LettersNotHeld(listed, *read->codePage) : std::u32string();
  read->words = WordsInCodePage(std::move(listed), *read->codePage, &read->skipped);
  if (listOptions.skipInvalid) {
    const std::string tooMany =
        SkippedTooMany(read->skipped, listedCount, listOptions.skipLimit, *read->codePage, lacking);
    if (!tooMany.empty()) return Trouble(tooMany);
  }
  return std::nullopt;
}

// Builds the dictionary of read's words, writes it to request.out and says what it wrote.
int WriteDictionary(const Invocation& invocation, const BuildRequest& request, ListWords read,
                    std::chrono::steady_clock::time_point start) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  if (!BuildDictionaryImage(std::move(read.words), &image, &stats, &error, *read.codePage,
                            request.language)) {
    return Trouble(OutputName(request.out) + ": " + error.message);
  }
  if (RefuseEmpty(request.out, stats)) return kExitTrouble;
  if (!WriteImage(request.out, image, invocation.out)) return kExitTrouble;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintSummary(OutputName(request.out), stats, *read.codePage, request.language,
               image.size() * sizeof image[0], read.skipped, elapsed.count());
  return kExitSuccess;
}

// build: read the options, read the words, build and write.
int RunBuild(const Invocation& invocation) {
  const auto start = std::chrono::steady_clock::now();
  BuildRequest request;
  if (const std::optional<int> failed = ReadBuildOptions(invocation, &request)) return *failed;
  if (invocation.options.Has(kHunspellOption)) {
    return BuildFromHunspell(invocation, request.out, request.listOptions, request.language, start);
  }
  ListWords read;
  if (const std::optional<int> failed = ReadWordLists(invocation, request, &read)) return *failed;
  return WriteDictionary(invocation, request, std::move(read), start);
}

}  // namespace

const Command kBuildCommand = {
    "build", "build -o OUT [OPTION]... [FILE]...",
    "Compile word lists, one word per line, into the dictionary OUT. Without FILE, or for -,\n"
    "read standard input. Empty lines are skipped, a trailing CR is dropped, duplicates\n"
    "are merged. A word the dictionary cannot hold stops the build with its file and line,\n"
    "and nothing is written; so is an OUT that is one of the inputs, and a build of no\n"
    "word. OUT is replaced at once, never half-written, keeping its mode; a symbolic link\n"
    "is written through to its target (another user's link in a shared folder such as /tmp\n"
    "is refused); a FIFO, a device or a folder is refused; /dev/stdout, /dev/fd/N and\n"
    "/proc/self/fd/N mean that descriptor, as - does.",
    kOptions, RunBuild};

}  // namespace velk::cli
