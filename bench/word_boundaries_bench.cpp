// Word boundaries of real text, found by the quick rules of plain text and by ICU alone, in
// bytes a second: English (the licences in /usr/share/common-licenses, all ASCII) and Polish
// (the translations of the installed programs, with letters beyond ASCII on most lines).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/translations.h"
#include "textcheck/word_boundaries.h"

namespace velk::bench {
namespace {

namespace fs = std::filesystem;

// The lines of the files in folder, up to about 1 MB.
std::vector<std::string> Lines(const fs::path& folder) {
  std::vector<std::string> lines;
  std::size_t bytes = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::ifstream in(entry.path(), std::ios::binary);
    for (std::string line; std::getline(in, line) && bytes < 1'000'000;) {
      bytes += line.size() + 1;
      lines.push_back(line);
    }
  }
  return lines;
}

void BM_WordBoundaries(benchmark::State& state, bool english, bool quick) {
  const std::vector<std::string> lines =
      english ? Lines("/usr/share/common-licenses") : test::Translations("pl", 1'000'000);
  if (lines.empty()) {
    state.SkipWithError("no text found");
    return;
  }
  const UnicodeLibrary unicode;
  cli::WordBoundaries boundaries(unicode);
  std::vector<cli::WordPiece> pieces;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const std::string& line : lines) {
      if (quick) {
        boundaries.Split(line, &pieces);
      } else {
        boundaries.SplitByIcu(line, &pieces);
      }
      benchmark::DoNotOptimize(pieces.data());
      bytes += line.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK_CAPTURE(BM_WordBoundaries, english_quick, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordBoundaries, english_icu, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordBoundaries, polish_quick, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordBoundaries, polish_icu, false, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
