#include "builder/sorted_runs.h"

#include <cerrno>
#include <cstring>

#include "builder/word_graph.h"
#include "builder/word_sort.h"
#include "platform/scratch_file.h"

namespace velk {

// Reads a run back. Each word is written as the number of its first bytes that it shares
// with the word before, the number of the others, then those: sorted words share much.
class SortedRuns::RunReader {
 public:
  explicit RunReader(std::FILE* file) : file_(file) { ok_ = Next(); }
  bool ok() const { return ok_; }
  bool done() const { return done_; }
  const std::string& word() const { return word_; }
  // Moves to the next word; false on a read error or a damaged run.
  bool Next() {
    const int shared = std::getc(file_);
    if (shared == EOF) {
      done_ = true;
      return !std::ferror(file_);
    }
    const int rest = std::getc(file_);
    if (rest == EOF || static_cast<std::size_t>(shared) > word_.size()) return false;
    word_.resize(static_cast<std::size_t>(shared + rest));
    return std::fread(word_.data() + shared, 1, rest, file_) == static_cast<std::size_t>(rest);
  }

 private:
  std::FILE* file_;
  std::string word_;
  bool done_ = false;
  bool ok_ = true;
};

SortedRuns::~SortedRuns() {
  for (std::FILE* file : files_) std::fclose(file);
}

void SortedRuns::Add(std::string_view word) {
  if (!error_.empty()) return;
  bytes_.append(word);
  ends_.push_back(bytes_.size());
  ++added_;
  if (ends_.size() >= wordsPerRun_) WriteRun();
}

std::vector<std::string_view> SortedRuns::SortedRun() {
  std::vector<std::string_view> views;
  views.reserve(ends_.size());
  std::size_t start = 0;
  for (const std::size_t end : ends_) {
    views.emplace_back(bytes_.data() + start, end - start);
    start = end;
  }
  SortDistinct(&views);
  return views;
}

void SortedRuns::WriteRun() {
  const std::vector<std::string_view> sorted = SortedRun();
  std::FILE* file = OpenScratchFile();
  if (file == nullptr) {
    error_ = "cannot make a temporary file for sorted forms: " + std::string(std::strerror(errno));
    return;
  }
  files_.push_back(file);
  std::string_view previous;
  for (const std::string_view word : sorted) {
    std::size_t shared = 0;
    while (shared < previous.size() && shared < word.size() && previous[shared] == word[shared]) {
      ++shared;
    }
    std::putc(static_cast<int>(shared), file);
    std::putc(static_cast<int>(word.size() - shared), file);
    std::fwrite(word.data() + shared, 1, word.size() - shared, file);
    previous = word;
  }
  if (std::fflush(file) != 0) error_ = "cannot write a temporary file of sorted forms";
  bytes_.clear();
  ends_.clear();
}

bool SortedRuns::Merge(WordGraphBuilder* graph, std::size_t* words, std::string* error) {
  *words = 0;
  if (!error_.empty()) return *error = error_, false;
  const std::vector<std::string_view> last = SortedRun();
  std::vector<RunReader> readers;
  readers.reserve(files_.size());
  for (std::FILE* file : files_) {
    std::rewind(file);
    readers.emplace_back(file);
    if (!readers.back().ok()) {
      *error = "cannot read back a temporary file of sorted forms";
      return false;
    }
  }
  std::size_t lastAt = 0;
  std::string previous;
  for (;;) {
    // The least of the runs' next words; few runs, so a scan.
    std::string_view least;
    int from = -2;
    if (lastAt < last.size()) least = last[lastAt], from = -1;
    for (std::size_t r = 0; r < readers.size(); ++r) {
      if (readers[r].done()) continue;
      if (from == -2 || readers[r].word() < least) {
        least = readers[r].word(), from = static_cast<int>(r);
      }
    }
    if (from == -2) break;
    if (*words == 0 || least != previous) {
      graph->Add(least);
      previous.assign(least);
      ++*words;
    }
    if (from == -1) {
      ++lastAt;
    } else if (!readers[from].Next()) {
      *error = "cannot read back a temporary file of sorted forms";
      return false;
    }
  }
  return true;
}

}  // namespace velk
