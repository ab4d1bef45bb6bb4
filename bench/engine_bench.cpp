// In-process benchmarks of loading, lookups and compiling on the bundled dictionaries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "builder/dictionary_builder.h"
#include "velk/search.h"

namespace velk::bench {
namespace {

// Half the queries are words, half are words with one byte changed (mostly misses).
std::vector<std::string> Queries(const std::vector<std::string>& words, size_t count) {
  std::mt19937 rng(42);
  std::vector<std::string> queries;
  for (size_t i = 0; i < count; ++i) {
    std::string q = words[rng() % words.size()];
    if (i % 2) q[rng() % q.size()] = static_cast<char>('a' + rng() % 26);
    queries.push_back(std::move(q));
  }
  return queries;
}

void BM_WordExists(benchmark::State& state, const char* name, const char* list, CaseMode mode) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  const auto queries = Queries(WordList(list), 100000);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WordExists(*dictionary, queries[i], mode));
    if (++i == queries.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_WordExists, english_either_case, "english", "american-english",
                  CaseMode::kEitherCase);
BENCHMARK_CAPTURE(BM_WordExists, english_exact_case, "english", "american-english",
                  CaseMode::kExactCase);

// Releasing the last dictionary and opening the file again: the same cost at any size.
void BM_Load(benchmark::State& state, const std::string& path) {
  std::optional<Dictionary> dictionary;
  for (auto _ : state) {
    dictionary.reset();
    dictionary = OpenFile(state, path);
    if (!dictionary) return;
  }
}

// The bundled dictionaries, and a large one when VELK_BENCH_LARGE_DICTIONARY names it.
int RegisterLoads() {
  for (const char* name : {"english", "english-huge"}) {
    benchmark::RegisterBenchmark((std::string("BM_Load/") + name).c_str(), BM_Load,
                                 std::string(VELK_DICT_DIR) + "/" + name + ".bin");
  }
  if (const char* large = std::getenv("VELK_BENCH_LARGE_DICTIONARY"); large && *large) {
    benchmark::RegisterBenchmark("BM_Load/large", BM_Load, std::string(large));
  }
  return 0;
}
const int loadsRegistered = RegisterLoads();

void BM_Compile(benchmark::State& state, const char* list) {
  const auto words = WordList(list);
  BuildStats stats;
  for (auto _ : state) {
    std::vector<std::uint32_t> image;
    Error error;
    if (!BuildDictionaryImage(words, &image, &stats, &error)) {
      state.SkipWithError(error.message.c_str());
      return;
    }
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["bytes"] = static_cast<double>(12 + 4 * stats.cells);
  state.counters["floor"] = static_cast<double>(12 + 4 * stats.transitions);
}
BENCHMARK_CAPTURE(BM_Compile, american_english, "american-english")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compile, american_english_huge, "american-english-huge")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
