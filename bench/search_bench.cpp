// In-process benchmarks of the two searches on the English dictionaries: the twenty common
// misspellings (distance 1 below 7 bytes, 2 from 7) and the patterns users reach for; and the
// ranked corrections of the same misspellings, as spell --suggest finds them.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/bench_support.h"
#include "velk/corrections.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk::bench {
namespace {

const char* const kMisspellings[] = {
    "tabel",   "wierd",     "freind",    "thier",    "alot",       "peice",     "wich",
    "untill",  "beleif",    "truely",    "recieve",  "definately", "acomodate", "seperate",
    "occured", "goverment", "neccesary", "begining", "enviroment", "tommorow"};

const char* const kPatterns[] = {"b?t", "c??e", "*ing", "a+b*", "*", "*a*e*i*"};

void BM_Search(benchmark::State& state, const std::string& name, SearchFunction search,
               const std::string& query) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  SearchEach(state, *dictionary, search, {query});
}

void BM_Corrections(benchmark::State& state, const std::string& name, const std::string& word) {
  const std::optional<Dictionary> dictionary = OpenBundled(state, name);
  if (!dictionary) return;
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<std::string> corrections = FindCorrections(*dictionary, word);
    found = corrections.size();
    benchmark::DoNotOptimize(corrections.data());
  }
  state.counters["results"] = static_cast<double>(found);
}

// The first search on a dictionary just opened, as velk-cli makes it: the transition lists are
// made only once the searches have probed as much as making them costs, so one narrow question
// does not pay for them.
void BM_FirstSearch(benchmark::State& state, const std::string& name, SearchFunction search,
                    const std::string& query) {
  if (!OpenBundled(state, name)) return;
  for (auto _ : state) {
    const std::optional<Dictionary> dictionary = OpenBundled(state, name);
    SuggestionList list;
    search(*dictionary, query, CaseMode::kEitherCase, list, {});
    benchmark::DoNotOptimize(list.number_suggestions());
  }
}

int RegisterSearches() {
  for (const std::string name : {"english", "english-huge"}) {
    benchmark::RegisterBenchmark(("BM_FirstSearch/" + name + "/match b?t").c_str(), BM_FirstSearch,
                                 name, MatchPattern, "b?t")
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_FirstSearch/" + name + "/close tabel").c_str(),
                                 BM_FirstSearch, name, FindCloseSpellings, "tabel")
        ->Unit(benchmark::kMicrosecond);
  }
  for (const std::string name : {"english", "english-huge"}) {
    for (const std::string query : kMisspellings) {
      benchmark::RegisterBenchmark(("BM_Close/" + name + "/" + query).c_str(), BM_Search, name,
                                   FindCloseSpellings, query)
          ->Unit(benchmark::kMicrosecond);
    }
    for (const std::string word : kMisspellings) {
      benchmark::RegisterBenchmark(("BM_Corrections/" + name + "/" + word).c_str(), BM_Corrections,
                                   name, word)
          ->Unit(benchmark::kMicrosecond);
    }
    for (const std::string pattern : kPatterns) {
      benchmark::RegisterBenchmark(("BM_Match/" + name + "/" + pattern).c_str(), BM_Search, name,
                                   MatchPattern, pattern)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return 0;
}
const int searchesRegistered = RegisterSearches();

}  // namespace
}  // namespace velk::bench
