// Words in byte order from more words than memory should hold: they are sorted a run at a
// time, each full run goes to a temporary file, and the runs are merged into a word graph.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

class WordGraphBuilder;

class SortedRuns {
 public:
  // wordsPerRun bounds the words held in memory at once.
  explicit SortedRuns(std::size_t wordsPerRun) : wordsPerRun_(wordsPerRun) {}
  ~SortedRuns();
  SortedRuns(const SortedRuns&) = delete;
  SortedRuns& operator=(const SortedRuns&) = delete;

  // Takes a copy of word. A failure to write a run is kept and reported by Merge.
  void Add(std::string_view word);

  // Adds every word, merged in byte order and each once, to graph; returns their number, or
  // false with the reason in *error.
  bool Merge(WordGraphBuilder* graph, std::size_t* words, std::string* error);

  // The runs so far: those in files and the one in memory.
  std::size_t runs() const { return files_.size() + 1; }
  // The words added so far, repeats too: a bound on the distinct ones.
  std::size_t added() const { return added_; }

 private:
  class RunReader;

  std::vector<std::string_view> SortedRun();
  void WriteRun();

  std::size_t wordsPerRun_;
  std::size_t added_ = 0;
  std::string bytes_;              // the words of the run in memory, end to end
  std::vector<std::size_t> ends_;  // where each of them ends in bytes_
  std::vector<std::FILE*> files_;
  std::string error_;
};

}  // namespace velk
