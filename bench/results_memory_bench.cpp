// What the desktop program's results list holds for "*" on a large dictionary: the packed
// rows that its model shows, once the suggestion list that gathered them has gone, and the
// peak while they were packed. Counted from the heap itself (glibc's mallinfo2), beside the
// bytes of the words; and what the process holds in memory more than before the search once
// the list has gone (the dictionary's pages that the search read are part of it).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "shell/result_rows.h"
#include "velk/velk.h"

namespace velk {
namespace {

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

std::size_t ResidentBytes() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void BM_ResultsListMemory(benchmark::State& state, const std::string& name) {
  const std::optional<Dictionary> dictionary = bench::OpenBundled(state, name);
  if (!dictionary) return;
  const ListCeiling ceiling = CeilingOf(CountWords(*dictionary));
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    const std::size_t residentBefore = ResidentBytes();
    SuggestionList list(ceiling.maxEntries);
    MatchPattern(*dictionary, "*", CaseMode::kEitherCase, list);
    ResultRows rows;
    std::size_t peak = 0;
    {
      const OrderedSuggestions ordered = list.OrderSuggestions();
      rows = ResultRows(ordered.entries);
      peak = HeapInUse() - before;
    }
    list.ClearSuggestions();  // as the window's search does once its words are packed
    const std::size_t held = HeapInUse() - before;
    const std::size_t resident = ResidentBytes() - residentBefore;
    std::size_t wordBytes = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) wordBytes += rows.word(row).size();
    const double count = static_cast<double>(rows.size());
    state.counters["rows"] = count;
    state.counters["word_MiB"] = static_cast<double>(wordBytes) / (1 << 20);
    state.counters["held_MiB"] = static_cast<double>(held) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
    state.counters["resident_MiB"] = static_cast<double>(resident) / (1 << 20);
    state.counters["held_per_word_byte"] = static_cast<double>(held) / wordBytes;
    state.counters["held_bytes_a_row_beyond_words"] =
        (static_cast<double>(held) - static_cast<double>(wordBytes)) / count;
  }
}

BENCHMARK_CAPTURE(BM_ResultsListMemory, polish, "polish")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ResultsListMemory, english_huge, "english-huge")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace velk
