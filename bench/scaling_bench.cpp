// How search time grows with the dictionary (sizes from 230 KB to 1 MB) and with the query's
// length: the figures behind docs/search-scaling.png.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "velk/search.h"

namespace velk::bench {
namespace {

// Queries a distance-1 and a distance-2 search get: misspelled words of 5-6 and 7-9 bytes.
void BM_CloseBySize(benchmark::State& state, const std::string& name, int minBytes, int maxBytes) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  SearchEach(state, *dictionary, FindCloseSpellings,
             MisspelledWords(*dictionary, 64, minBytes, maxBytes));
}

void BM_MatchBySize(benchmark::State& state, const std::string& name, const std::string& pattern) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  SearchEach(state, *dictionary, MatchPattern, {pattern});
}

void BM_CloseByLength(benchmark::State& state, const std::string& name) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  const auto bytes = static_cast<std::size_t>(state.range(0));
  SearchEach(state, *dictionary, FindCloseSpellings,
             MisspelledWords(*dictionary, 64, bytes, bytes));
}

int RegisterScaling() {
  for (const std::string name : {"english", "british", "french", "german", "english-huge"}) {
    const std::string prefix = "/" + name;
    benchmark::RegisterBenchmark(("BM_CloseBySize" + prefix + "/d1").c_str(), BM_CloseBySize, name,
                                 5, 6)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CloseBySize" + prefix + "/d2").c_str(), BM_CloseBySize, name,
                                 7, 9)
        ->Unit(benchmark::kMicrosecond);
    for (const std::string pattern : {"c??e", "*a*e*"}) {
      benchmark::RegisterBenchmark(("BM_MatchBySize" + prefix + "/" + pattern).c_str(),
                                   BM_MatchBySize, name, pattern)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RegisterBenchmark("BM_CloseByLength/english", BM_CloseByLength, std::string("english"))
      ->DenseRange(2, 16)
      ->Unit(benchmark::kMicrosecond);
  return 0;
}
const int scalingRegistered = RegisterScaling();

}  // namespace
}  // namespace velk::bench
