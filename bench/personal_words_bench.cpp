// Adding words to the personal list while checking text, as a long editing session does: each
// add is followed by a look-up. The time per add should stay flat as the list grows.
#include <benchmark/benchmark.h>

#include <string>

#include "velk/personal_words.h"

namespace velk::bench {
namespace {

// A word of letters only for each number: zqa, zqb, ..., zqba...
std::string NumberedWord(std::size_t n) {
  std::string word = "zq";
  do {
    word.push_back(static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n != 0);
  return word;
}

void BM_PersonalAddThenCheck(benchmark::State& state) {
  const auto words = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    cli::PersonalWords personal(CodePage::Windows1252());
    for (std::size_t i = 0; i < words; ++i) {
      const std::string word = NumberedWord(i);
      personal.Add(word, true);
      benchmark::DoNotOptimize(personal.Holds(word, CaseMode::kProseCase));
    }
  }
  state.counters["adds/s"] = benchmark::Counter(static_cast<double>(words) * state.iterations(),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PersonalAddThenCheck)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
