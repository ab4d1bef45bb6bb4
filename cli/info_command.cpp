// velk-cli info: what a dictionary file holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "engine/dictionary.h"

namespace velk::cli {
namespace {

struct NodeSummary {
  std::uint64_t words = 0;     // words spelled from this node
  std::uint32_t longest = 0;   // bytes of the longest of them
};

// Counts words per node once (the graph shares suffixes, so a plain walk would repeat
// itself). A path that loops back makes the count unbounded; that is reported instead.
class Summarizer {
 public:
  NodeSummary Summarize(std::uint32_t base) {
    if (base == NO_NODE) return {};
    if (auto it = done_.find(base); it != done_.end()) return it->second;
    if (!onPath_.emplace(base, true).second) {
      loops_ = true;
      return {};
    }
    NodeSummary summary;
    for (unsigned c = 1; c < 256 && !loops_; ++c) {
      const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, c);
      if (cell == 0) continue;
      const NodeSummary below = Summarize(CellChild(cell));
      summary.words += below.words + (CellEndsWord(cell) ? 1 : 0);
      if (below.words > 0 || CellEndsWord(cell)) {
        summary.longest = std::max(summary.longest, below.longest + 1);
      }
    }
    onPath_.erase(base);
    done_[base] = summary;
    return summary;
  }
  bool loops() const { return loops_; }

 private:
  std::unordered_map<std::uint32_t, NodeSummary> done_;
  std::unordered_map<std::uint32_t, bool> onPath_;
  bool loops_ = false;
};

}  // namespace

int RunInfo(const Args& args) {
  ParsedOptions options;
  std::string error;
  if (!ParseOptions(args, {}, &options, &error)) return UsageError(error);
  if (options.operands.size() != 1) return UsageError("info needs one dictionary file");
  const std::string path = options.operands[0];
  options.values[kDictOption.longName] = path;
  if (!OpenDictionary(options)) return kExitTrouble;

  Summarizer summarizer;
  const NodeSummary root = summarizer.Summarize(dictionary.rootBase);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  std::printf("file: %s\n", path.c_str());
  std::printf("file size: %llu bytes\n", static_cast<unsigned long long>(size));
  std::printf("cells: %u\n", dictionary.cellCount);
  std::printf("root base: %u\n", dictionary.rootBase);
  if (summarizer.loops()) {
    std::printf("words: unbounded (paths loop back)\n");
  } else {
    std::printf("words: %llu\n", static_cast<unsigned long long>(root.words));
    std::printf("longest word: %u bytes\n", root.longest);
  }
  return kExitFound;
}

}  // namespace velk::cli
