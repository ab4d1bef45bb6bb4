#include "bench/bench_support.h"

#include <algorithm>
#include <fstream>

#include "velk/code_page.h"

namespace velk::bench {

std::vector<std::string> WordList(const std::string& name) {
  std::ifstream in("/usr/share/dict/" + name);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) {
    bool lossless = false;
    std::string word = CodePage::Windows1252().FromUtf8(line, &lossless);
    if (lossless && !word.empty() && word.size() <= 255) words.push_back(std::move(word));
  }
  return words;
}

std::optional<Dictionary> OpenFile(benchmark::State& state, const std::string& path) {
  Error reason;
  std::optional<Dictionary> dictionary = Dictionary::Open(path, &reason);
  if (!dictionary) state.SkipWithError((path + ": " + reason.message).c_str());
  return dictionary;
}

std::optional<Dictionary> OpenBundled(benchmark::State& state, const std::string& name) {
  return OpenFile(state, std::string(VELK_DICT_DIR) + "/" + name + ".bin");
}

std::vector<std::string> MisspelledWords(const Dictionary& dictionary, std::size_t count,
                                         std::size_t minBytes, std::size_t maxBytes) {
  std::vector<std::string> fitting;
  CallbackSink sink([&](std::string_view word, int) {
    if (word.size() >= minBytes && word.size() <= maxBytes) fitting.emplace_back(word);
    return true;
  });
  ForEachWord(dictionary, sink);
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

std::size_t SearchOnce(const Dictionary& dictionary, SearchFunction search,
                       const std::string& query, SuggestionList& list) {
  search(dictionary, query, CaseMode::kEitherCase, list, {});
  const std::size_t found = list.OrderSuggestions().entries.size();
  list.ClearSuggestions();
  return found;
}

void SearchEach(benchmark::State& state, const Dictionary& dictionary, SearchFunction search,
                const std::vector<std::string>& queries) {
  if (queries.empty()) {
    state.SkipWithError("no queries");
    return;
  }
  SuggestionList list;
  std::size_t i = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    found += SearchOnce(dictionary, search, queries[i], list);
    if (++i == queries.size()) i = 0;
  }
  state.counters["results"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

}  // namespace velk::bench
