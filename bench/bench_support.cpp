#include "bench/bench_support.h"

#include <algorithm>
#include <fstream>

#include "engine/dictionary.h"
#include "engine/suggestion_list.h"
#include "engine/word_enumeration.h"
#include "velk/code_page.h"

namespace velk::bench {

std::vector<std::string> WordList(const std::string& name) {
  std::ifstream in("/usr/share/dict/" + name);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    bool lossless = false;
    std::string word = Utf8ToCodePage(line, &lossless);
    if (lossless && !word.empty() && word.size() <= 255) words.push_back(std::move(word));
  }
  return words;
}

bool LoadFile(benchmark::State& state, const std::string& path) {
  UnloadDictionary();
  std::string reason;
  if (!LoadDictionary(path.c_str(), &reason)) {
    state.SkipWithError((path + ": " + reason).c_str());
    return false;
  }
  return true;
}

bool LoadBundled(benchmark::State& state, const std::string& name) {
  return LoadFile(state, std::string(VELK_DICT_DIR) + "/" + name + ".bin");
}

std::vector<std::string> MisspelledWords(std::size_t count, std::size_t minBytes,
                                         std::size_t maxBytes) {
  std::vector<std::string> fitting;
  ForEachWord([&](std::string_view word) {
    if (word.size() >= minBytes && word.size() <= maxBytes) fitting.emplace_back(word);
  });
  std::vector<std::string> queries;
  const std::size_t step = std::max<std::size_t>(1, fitting.size() / count);
  for (std::size_t i = 0; i < fitting.size() && queries.size() < count; i += step) {
    std::string query = fitting[i];
    char& middle = query[query.size() / 2];
    middle = middle == 'e' ? 'a' : 'e';
    queries.push_back(std::move(query));
  }
  return queries;
}

std::size_t SearchOnce(void (*search)(const char*), const std::string& query) {
  search(query.c_str());
  const std::size_t found = OrderSuggestions().entries.size();
  ClearSuggestions();
  return found;
}

void SearchEach(benchmark::State& state, void (*search)(const char*),
                const std::vector<std::string>& queries) {
  if (queries.empty()) {
    state.SkipWithError("no queries");
    return;
  }
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    found += SearchOnce(search, queries[i]);
    if (++i == queries.size()) i = 0;
  }
  state.counters["results"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

}  // namespace velk::bench
