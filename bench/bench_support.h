// What the benchmarks share: word lists, loading a bundled dictionary, query sets, and one
// search as the user sees it (search, ordering, clearing).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace velk::bench {

// The words of a Debian word list (/usr/share/dict/NAME) in the code page; empty when the
// list is not installed.
std::vector<std::string> WordList(const std::string& name);

// Loads a bundled dictionary (NAME.bin in the build tree), or fails the benchmark.
bool LoadBundled(benchmark::State& state, const std::string& name);

// Loads the dictionary file at path, or fails the benchmark.
bool LoadFile(benchmark::State& state, const std::string& path);

// Up to count words of the loaded dictionary with sizes from minBytes to maxBytes, spread
// evenly over it, each with its middle byte replaced, as a typist would get it wrong.
std::vector<std::string> MisspelledWords(std::size_t count, std::size_t minBytes,
                                         std::size_t maxBytes);

// One search as the results box gets it: run, order, clear. Returns the number of results.
std::size_t SearchOnce(void (*search)(const char*), const std::string& query);

// Runs search over queries in turn, one query an iteration; labels the results per query.
void SearchEach(benchmark::State& state, void (*search)(const char*),
                const std::vector<std::string>& queries);

}  // namespace velk::bench
