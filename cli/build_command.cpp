// velk-cli build: compiles word lists into a dictionary file.
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "builder/code_page_choice.h"
#include "builder/dictionary_builder.h"
#include "builder/word_list.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/line_reader.h"
#include "platform/file_write.h"

namespace velk::cli {
namespace {

const OptionSpec kOutputOption = {'o', "output", true};
const OptionSpec kEncodingOption = {0, "input-encoding", true};
const OptionSpec kSkipInvalidOption = {0, "skip-invalid", false};
const OptionSpec kCodePageOption = {0, "code-page", true};

constexpr const char* kStandardOutputName = "(standard output)";

// The whole text of an input: a file, or standard input for "-". Plain reads, so that pipes
// and process substitutions serve as well as files. Prints why on failure.
bool ReadInputText(const std::string& operand, std::string* text, std::string* name) {
  LineReader reader = LineReader::Open(operand);
  *name = reader.name();
  if (!reader.ReadAll(text)) {
    Trouble(reader.error());
    return false;
  }
  return true;
}

void PrintSummary(const std::string& out, const BuildStats& stats, const CodePage& codePage,
                  std::size_t bytes, std::size_t skipped, double seconds) {
  if (skipped != 0) {
    std::fprintf(stderr, "velk-cli: skipped %zu invalid word%s\n", skipped,
                 skipped == 1 ? "" : "s");
  }
  const double fill = stats.cells == 0 ? 0.0 : 100.0 * stats.transitions / stats.cells;
  std::fprintf(stderr,
               "velk-cli: wrote %s: %zu words, %zu nodes, %zu cells, %zu bytes, fill %.2f%%, "
               "code page %s, %.3f s\n",
               out.c_str(), stats.words, stats.nodes, stats.cells, bytes, fill,
               std::string(codePage.name()).c_str(), seconds);
}

// Writes the image to out: standard output for "-", else a file replaced at once.
bool WriteImage(const std::string& out, const std::vector<std::uint32_t>& image,
                Output& standardOutput) {
  const std::size_t bytes = image.size() * sizeof image[0];
  if (out != "-") {
    std::string error;
    if (WriteFileAtomically(out, image.data(), bytes, &error)) return true;
    Trouble(error);
    return false;
  }
  standardOutput.Append({reinterpret_cast<const char*>(image.data()), bytes});
  if (standardOutput.Flush()) return true;
  Trouble("cannot write output: " + Reason(standardOutput.error()));
  return false;
}

std::string SupportedCodePages() {
  std::string names;
  for (const CodePage& codePage : CodePage::Supported()) {
    names += (names.empty() ? "" : ", ") + std::string(codePage.name());
  }
  return names;
}

}  // namespace

int RunBuild(const Invocation& invocation) {
  const auto start = std::chrono::steady_clock::now();
  ParsedOptions options;
  if (auto done = ParseOptions(
          invocation, {kOutputOption, kEncodingOption, kCodePageOption, kSkipInvalidOption},
          &options)) {
    return *done;
  }
  const std::string out = options.Value(kOutputOption.longName);
  if (out.empty()) return UsageError("build needs -o OUT, the dictionary file to write");
  if (out == "-" && ::isatty(STDOUT_FILENO)) {
    return Trouble("a dictionary is not written to a terminal; redirect standard output");
  }
  WordListOptions listOptions;
  if (options.Has(kEncodingOption.longName)) {
    listOptions.inputEncoding = options.Value(kEncodingOption.longName);
  }
  if (!KnownInputEncoding(listOptions.inputEncoding)) {
    return UsageError("unknown input encoding '" + listOptions.inputEncoding +
                      "' (iconv --list shows the names it knows)");
  }
  if (options.Has(kCodePageOption.longName)) {
    const std::string name = options.Value(kCodePageOption.longName);
    listOptions.codePage = CodePage::Named(name);
    if (listOptions.codePage == nullptr) {
      return UsageError("unknown code page '" + name + "' (a dictionary can be in " +
                        SupportedCodePages() + ")");
    }
  }
  listOptions.skipInvalid = options.Has(kSkipInvalidOption.longName);

  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.push_back("-");
  ListedWords listed;
  std::size_t skipped = 0;
  Error error;
  for (const std::string& input : inputs) {
    std::string text, name;
    if (!ReadInputText(input, &text, &name)) return kExitTrouble;
    if (!ReadWordList(text, name, listOptions, &listed, &skipped, &error)) {
      // A list in another encoding is the likely cause: say how to name it.
      if (!options.Has(kEncodingOption.longName) && error.code == ErrorCode::kInvalidText) {
        error.message += "; give the list's encoding with --input-encoding";
      }
      return Trouble(error.message);
    }
  }
  const CodePage* codePage = ChooseCodePage(listed, listOptions, &error);
  if (codePage == nullptr) return Trouble(error.message);
  std::vector<std::string> words = WordsInCodePage(std::move(listed), *codePage, &skipped);

  std::vector<std::uint32_t> image;
  BuildStats stats;
  if (!BuildDictionaryImage(std::move(words), &image, &stats, &error, *codePage)) {
    return Trouble((out == "-" ? kStandardOutputName : out) + (": " + error.message));
  }
  if (!WriteImage(out, image, invocation.out)) return kExitTrouble;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintSummary(out == "-" ? kStandardOutputName : out, stats, *codePage,
               image.size() * sizeof image[0], skipped, elapsed.count());
  return kExitFound;
}

}  // namespace velk::cli
