// What the benchmarks share: word lists, opening a bundled dictionary, query sets, and one
// search as the user sees it (search, ordering, clearing).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "velk/dictionary.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk::bench {

// The words of a Debian word list (/usr/share/dict/NAME) in the code page; empty when the
// list is not installed.
std::vector<std::string> WordList(const std::string& name);

// Opens a bundled dictionary (NAME.bin in the build tree), or fails the benchmark.
std::optional<Dictionary> OpenBundled(benchmark::State& state, const std::string& name);

// Opens the dictionary file at path, or fails the benchmark.
std::optional<Dictionary> OpenFile(benchmark::State& state, const std::string& path);

// Up to count words of the dictionary with sizes from minBytes to maxBytes, spread evenly over
// it, each with its middle byte replaced, as a typist would get it wrong.
std::vector<std::string> MisspelledWords(const Dictionary& dictionary, std::size_t count,
                                         std::size_t minBytes, std::size_t maxBytes);

// FindCloseSpellings or MatchPattern.
using SearchFunction = void (*)(const Dictionary&, std::string_view, CaseMode, ResultSink&,
                                std::stop_token);

// One search as the results box gets it: run into list, order, clear. Returns the number of
// results.
std::size_t SearchOnce(const Dictionary& dictionary, SearchFunction search,
                       const std::string& query, SuggestionList& list);

// Runs search over queries in turn, one query an iteration; labels the results per query.
void SearchEach(benchmark::State& state, const Dictionary& dictionary, SearchFunction search,
                const std::vector<std::string>& queries);

}  // namespace velk::bench
