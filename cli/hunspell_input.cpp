#include "cli/hunspell_input.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "cli_support/cli_support.h"
#include "cli_support/line_reader.h"

namespace velk::cli {
namespace {

bool ReadWhole(const std::string& path, std::string* text) {
  LineReader reader = LineReader::Open(path);
  if (reader.ReadAll(text)) return true;
  Trouble(reader.error());
  return false;
}

using Clock = std::chrono::steady_clock;
constexpr auto kLogInterval = std::chrono::seconds(5);

int Percent(const hunspell::CompileProgress& p) {
  return p.stems == 0 ? 100 : static_cast<int>(100 * p.stemsDone / p.stems);
}

// The lines hunspell would skip too: the first few with their reasons, then how many in all.
void ReportSkippedLines(const hunspell::SkippedLines& skipped) {
  for (const std::string& message : skipped.messages()) {
    std::fprintf(stderr, "velk-cli: %s\n", message.c_str());
  }
  if (skipped.count() > skipped.messages().size()) {
    std::fprintf(stderr, "velk-cli: skipped %zu lines in all, the first %zu above\n",
                 skipped.count(), skipped.messages().size());
  }
}

}  // namespace

std::string AffixFileBeside(const std::string& dicPath) {
  const std::string suffix = ".dic";
  if (dicPath.size() > suffix.size() && dicPath.ends_with(suffix)) {
    return dicPath.substr(0, dicPath.size() - suffix.size()) + ".aff";
  }
  return dicPath + ".aff";
}

bool CompileHunspellFiles(const std::string& dicPath, const std::string& affPath,
                          hunspell::CompileOptions options, std::vector<std::uint32_t>* image,
                          hunspell::CompileResult* result) {
  std::string affText, dicText, error;
  if (!ReadWhole(dicPath, &dicText) || !ReadWhole(affPath, &affText)) return false;
  hunspell::HunspellDictionary dictionary;
  if (!hunspell::HunspellDictionary::Load(affText, affPath, dicText, dicPath, &dictionary,
                                          &error)) {
    return Trouble(error), false;
  }
  std::string().swap(dicText);
  ReportSkippedLines(dictionary.skipped());
  const bool terminal = ::isatty(STDERR_FILENO);
  if (terminal) {
    options.progress = [&dicPath, last = -1](const hunspell::CompileProgress& p) mutable {
      const int percent = Percent(p);
      const int shown = p.pass * 1000 + percent;
      if (shown == last) return;
      last = shown;
      std::fprintf(stderr, "\rvelk-cli: %s: %s the forms: %3d%%", dicPath.c_str(),
                   p.pass == 0 ? "counting" : "sorting", percent);
      if (p.pass == 1 && percent == 100) std::fputs("\r\033[K", stderr);
    };
  } else {
    // A log, not a screen: a line now and then, so that a long build shows it is alive.
    options.progress = [&dicPath, next = Clock::now() +
                                         kLogInterval](const hunspell::CompileProgress& p) mutable {
      if (Clock::now() < next || p.stemsDone == p.stems) return;
      next = Clock::now() + kLogInterval;
      if (p.pass == 0) {
        std::fprintf(stderr, "velk-cli: %s: counting the forms: %d%% of the stems, %zu forms\n",
                     dicPath.c_str(), Percent(p), p.forms);
      } else {
        std::fprintf(stderr, "velk-cli: %s: sorting the forms: %d%% of the stems\n",
                     dicPath.c_str(), Percent(p));
      }
    };
  }
  if (!hunspell::CompileDictionary(dictionary, options, image, result, &error)) {
    if (terminal) std::fputs("\r\033[K", stderr);
    return Trouble(dicPath + ": " + error), false;
  }
  // What the dictionary leaves out of what hunspell accepts.
  std::string without;
  if (!options.scope.prefixes) without += ", prefixes";
  if (!options.scope.secondSuffixes) without += ", suffixes on suffixes";
  if (!without.empty()) without = " (left out" + without.substr(1) + ")";
  std::fprintf(stderr, "velk-cli: %s: %zu stems gave %zu forms%s\n", dicPath.c_str(),
               dictionary.stems().size(), result->forms, without.c_str());
  if (const hunspell::CompoundPartCounts& parts = result->compoundParts; parts.begin > 0) {
    std::fprintf(stderr, "velk-cli: %s: compound parts: %zu first, %zu inner, %zu last\n",
                 dicPath.c_str(), parts.begin, parts.middle, parts.end);
  }
  return true;
}

}  // namespace velk::cli
