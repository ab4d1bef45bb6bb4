// velk-cli build: compiles word lists into a dictionary file.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "builder/word_list.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "platform/file_write.h"

namespace velk::cli {
namespace {

const OptionSpec kOutputOption = {'o', "output", true};
const OptionSpec kEncodingOption = {0, "input-encoding", true};
const OptionSpec kSkipInvalidOption = {0, "skip-invalid", false};

constexpr const char* kStandardInputName = "(standard input)";

// Reads the rest of stream into *text; false with errno set on a read error.
bool ReadAll(std::FILE* stream, std::string* text) {
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0) text->append(buffer, n);
  return std::ferror(stream) == 0;
}

// The text of an input: a file, or standard input for "-". Plain reads, so that pipes and
// process substitutions serve as well as files. Prints why on failure.
bool ReadInputText(const std::string& operand, std::string* text) {
  if (operand == "-") {
    if (ReadAll(stdin, text)) return true;
    Trouble(std::string(kStandardInputName) + ": cannot read: " + std::strerror(errno));
    return false;
  }
  std::FILE* file = std::fopen(operand.c_str(), "rb");
  if (file == nullptr) {
    Trouble(operand + ": cannot open: " + std::strerror(errno));
    return false;
  }
  const bool ok = ReadAll(file, text);
  const int readErrno = errno;
  std::fclose(file);
  if (!ok) Trouble(operand + ": cannot read: " + std::strerror(readErrno));
  return ok;
}

bool ParseEncoding(const std::string& name, WordListEncoding* encoding) {
  if (name == "utf8" || name == "utf-8") {
    *encoding = WordListEncoding::kUtf8;
  } else if (name == "cp1252" || name == "windows-1252") {
    *encoding = WordListEncoding::kCodePage;
  } else {
    return false;
  }
  return true;
}

void PrintSummary(const std::string& out, const BuildStats& stats, std::size_t bytes,
                  std::size_t skipped, double seconds) {
  if (skipped != 0) {
    std::fprintf(stderr, "velk-cli: skipped %zu invalid word%s\n", skipped,
                 skipped == 1 ? "" : "s");
  }
  const double fill = stats.cells == 0 ? 0.0 : 100.0 * stats.transitions / stats.cells;
  std::fprintf(stderr,
               "velk-cli: wrote %s: %zu words, %zu nodes, %zu cells, %zu bytes, fill %.2f%%, "
               "%.3f s\n",
               out.c_str(), stats.words, stats.nodes, stats.cells, bytes, fill, seconds);
}

}  // namespace

int RunBuild(const Args& args) {
  const auto start = std::chrono::steady_clock::now();
  ParsedOptions options;
  std::string error;
  if (!ParseOptions(args, {kOutputOption, kEncodingOption, kSkipInvalidOption}, &options, &error)) {
    return UsageError(error);
  }
  const std::string out = options.Value(kOutputOption.longName);
  if (out.empty()) return UsageError("build needs -o OUT, the dictionary file to write");
  WordListOptions listOptions;
  listOptions.skipInvalid = options.Has(kSkipInvalidOption.longName);
  if (options.Has(kEncodingOption.longName) &&
      !ParseEncoding(options.Value(kEncodingOption.longName), &listOptions.encoding)) {
    return UsageError("unknown input encoding '" + options.Value(kEncodingOption.longName) +
                      "' (use utf8 or cp1252)");
  }

  std::vector<std::string> inputs = options.operands;
  if (inputs.empty()) inputs.push_back("-");
  std::vector<std::string> words;
  std::size_t skipped = 0;
  for (const std::string& input : inputs) {
    std::string text;
    if (!ReadInputText(input, &text)) return kExitTrouble;
    const std::string name = input == "-" ? kStandardInputName : input;
    if (!ReadWordList(text, name, listOptions, &words, &skipped, &error)) return Trouble(error);
  }

  std::vector<std::uint32_t> image;
  BuildStats stats;
  if (!BuildDictionaryImage(std::move(words), &image, &stats, &error)) {
    return Trouble(out + ": " + error);
  }
  const std::size_t bytes = image.size() * sizeof image[0];
  if (!WriteFileAtomically(out, image.data(), bytes, &error)) return Trouble(error);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintSummary(out, stats, bytes, skipped, elapsed.count());
  return kExitFound;
}

}  // namespace velk::cli
