// The cost of a UTF-8 dictionary: the same words in their 8-bit code page and in UTF-8, the
// same queries on both (close spellings of misspelt words, patterns, lookups). The goal is a
// UTF-8 search within 1.5 times the time of the 8-bit one; Russian, two bytes a letter in
// UTF-8, is the hard case, English (ASCII) the easy one.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "builder/dictionary_builder.h"
#include "velk/search.h"

namespace velk::bench {
namespace {

// A bundled dictionary, and the same words built in UTF-8, with queries in both.
struct SamePair {
  std::optional<Dictionary> eightBit;
  std::vector<std::uint32_t> utf8Image;
  std::optional<Dictionary> utf8;
  std::vector<std::string> misspelt;      // in the 8-bit page
  std::vector<std::string> misspeltUtf8;  // the same in UTF-8
};

// Made once per dictionary: building the UTF-8 image takes a second.
const SamePair* PairOf(benchmark::State& state, const std::string& name) {
  static std::map<std::string, std::unique_ptr<SamePair>> pairs;
  auto& pair = pairs[name];
  if (pair) return pair->utf8 ? pair.get() : nullptr;
  pair = std::make_unique<SamePair>();
  pair->eightBit = OpenBundled(state, name);
  if (!pair->eightBit) return nullptr;
  const CodePage& page = pair->eightBit->codePage();
  std::vector<std::string> words;
  CallbackSink sink([&](std::string_view word, int) {
    words.push_back(page.ToUtf8(word));
    return true;
  });
  ForEachWord(*pair->eightBit, sink);
  BuildStats stats;
  Error error;
  if (!BuildDictionaryImage(std::move(words), &pair->utf8Image, &stats, &error, CodePage::Utf8())) {
    state.SkipWithError(error.message.c_str());
    return nullptr;
  }
  Error attach;
  pair->utf8 = Dictionary::Attach(pair->utf8Image.data(), pair->utf8Image.size() * 4, &attach);
  pair->misspelt = MisspelledWords(*pair->eightBit, 40, 4, 12);
  for (const std::string& query : pair->misspelt) pair->misspeltUtf8.push_back(page.ToUtf8(query));
  return pair->utf8 ? pair.get() : nullptr;
}

void BM_CloseBoth(benchmark::State& state, const std::string& name, bool utf8) {
  const SamePair* pair = PairOf(state, name);
  if (pair == nullptr) return;
  SearchEach(state, utf8 ? *pair->utf8 : *pair->eightBit, FindCloseSpellings,
             utf8 ? pair->misspeltUtf8 : pair->misspelt);
}

void BM_MatchBoth(benchmark::State& state, const std::string& name, bool utf8,
                  const std::string& pattern) {
  const SamePair* pair = PairOf(state, name);
  if (pair == nullptr) return;
  const std::string query = utf8 ? pattern : pair->eightBit->codePage().FromUtf8(pattern);
  SearchEach(state, utf8 ? *pair->utf8 : *pair->eightBit, MatchPattern, {query});
}

void BM_ExistsBoth(benchmark::State& state, const std::string& name, bool utf8) {
  const SamePair* pair = PairOf(state, name);
  if (pair == nullptr) return;
  const Dictionary& dictionary = utf8 ? *pair->utf8 : *pair->eightBit;
  const std::vector<std::string>& queries = utf8 ? pair->misspeltUtf8 : pair->misspelt;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        WordExists(dictionary, queries[i++ % queries.size()], CaseMode::kEitherCase));
  }
}

int RegisterUtf8() {
  const struct {
    const char* name;
    std::vector<std::string> patterns;  // UTF-8
  } dictionaries[] = {
      {"russian", {"д?м", "*ость", "пр+ть", "?"}},
      {"english", {"b?t", "*ing", "a+b*", "?"}},
  };
  for (const auto& d : dictionaries) {
    const std::string name = d.name;
    for (const bool utf8 : {false, true}) {
      const std::string form = utf8 ? "/utf-8" : "/8-bit";
      benchmark::RegisterBenchmark(("BM_SameWords/" + name + form + "/close").c_str(), BM_CloseBoth,
                                   name, utf8)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("BM_SameWords/" + name + form + "/exists").c_str(),
                                   BM_ExistsBoth, name, utf8)
          ->Unit(benchmark::kNanosecond);
      for (const std::string& pattern : d.patterns) {
        benchmark::RegisterBenchmark(("BM_SameWords/" + name + form + "/match " + pattern).c_str(),
                                     BM_MatchBoth, name, utf8, pattern)
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  return 0;
}

const int utf8Registered = RegisterUtf8();

}  // namespace
}  // namespace velk::bench
