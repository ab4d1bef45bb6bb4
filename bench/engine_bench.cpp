// In-process benchmarks of the engine on the bundled dictionaries.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "engine/dictionary.h"
#include "engine/word_lookup.h"
#include "platform/code_page.h"

namespace {

std::vector<std::string> WordList(const std::string& name) {
  std::ifstream in("/usr/share/dict/" + name);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    bool lossless = false;
    std::string word = velk::Utf8ToCodePage(line, &lossless);
    if (lossless && !word.empty() && word.size() <= 255) words.push_back(std::move(word));
  }
  return words;
}

bool Load(benchmark::State& state, const std::string& file) {
  velk::UnloadDictionary();
  const std::string path = std::string(VELK_DICT_DIR) + "/" + file;
  if (!velk::LoadDictionary(path.c_str())) {
    state.SkipWithError(("cannot load " + path).c_str());
    return false;
  }
  return true;
}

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

void BM_WordExists(benchmark::State& state, const char* file, const char* list, int sensitive) {
  if (!Load(state, file)) return;
  const auto queries = Queries(WordList(list), 100000);
  velk::caseSensitive = sensitive;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velk::WordExists(queries[i].c_str()));
    if (++i == queries.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  velk::caseSensitive = 0;
}
BENCHMARK_CAPTURE(BM_WordExists, english_either_case, "english.bin", "american-english", 0);
BENCHMARK_CAPTURE(BM_WordExists, english_exact_case, "english.bin", "american-english", 1);

void BM_Load(benchmark::State& state, const char* file) {
  for (auto _ : state) {
    if (!Load(state, file)) return;
  }
}
BENCHMARK_CAPTURE(BM_Load, english, "english.bin");
BENCHMARK_CAPTURE(BM_Load, english_huge, "english-huge.bin");

void BM_Compile(benchmark::State& state, const char* list) {
  const auto words = WordList(list);
  velk::BuildStats stats;
  for (auto _ : state) {
    std::vector<std::uint32_t> image;
    std::string error;
    if (!velk::BuildDictionaryImage(words, &image, &stats, &error)) {
      state.SkipWithError(error.c_str());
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

BENCHMARK_MAIN();
