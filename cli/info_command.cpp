// velk-cli info: what a dictionary file holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "engine/dictionary.h"

namespace velk::cli {
namespace {

constexpr std::uint64_t kCountLimit = UINT64_MAX;

struct NodeSummary {
  std::uint64_t words = 0;    // words spelled from this node, kCountLimit when that many or more
  std::uint32_t longest = 0;  // bytes of the longest of them
};

// Counts words per node once (the graph shares suffixes, so a plain walk would repeat
// itself). A path that loops back makes the count unbounded; that is reported instead. The
// walk keeps its own stack: a hostile file's paths can be millions of nodes long.
class Summarizer {
 public:
  NodeSummary Summarize(std::uint32_t root) {
    if (root == NO_NODE) return {};
    Enter(root, 0);
    NodeSummary summary;
    while (!stack_.empty()) {
      Frame& node = stack_.back();
      if (loops_ || node.next == 256) {
        summary = Leave();
        continue;
      }
      const Cell cell = Transition(dictionary.cells, dictionary.cellCount, node.base, node.next++);
      if (cell == 0) continue;
      const std::uint32_t child = CellChild(cell);
      if (child == NO_NODE) {
        AddStep(&node.summary, cell, {});
      } else if (auto it = done_.find(child); it != done_.end()) {
        AddStep(&node.summary, cell, it->second);
      } else if (onPath_.count(child) != 0) {
        loops_ = true;
      } else {
        Enter(child, cell);
      }
    }
    return summary;
  }
  bool loops() const { return loops_; }

 private:
  struct Frame {
    std::uint32_t base;   // the node
    Cell via;             // the cell that led to it from the node below it on the stack
    unsigned next;        // the next byte to try, from 1
    NodeSummary summary;  // of the bytes tried so far
  };

  // The words through cell: its own, if it ends one, and those below its child.
  static void AddStep(NodeSummary* summary, Cell cell, const NodeSummary& below) {
    const std::uint64_t words = below.words + (CellEndsWord(cell) ? 1 : 0);
    summary->words = words < below.words || summary->words > kCountLimit - words
                         ? kCountLimit
                         : summary->words + words;
    if (words > 0) summary->longest = std::max(summary->longest, below.longest + 1);
  }

  void Enter(std::uint32_t base, Cell via) {
    onPath_.insert(base);
    stack_.push_back({base, via, 1, {}});
  }

  // Ends the node on top of the stack and adds it to the one below; returns its summary.
  NodeSummary Leave() {
    const Frame node = stack_.back();
    stack_.pop_back();
    onPath_.erase(node.base);
    done_[node.base] = node.summary;
    if (!stack_.empty()) AddStep(&stack_.back().summary, node.via, node.summary);
    return node.summary;
  }

  std::vector<Frame> stack_;
  std::unordered_map<std::uint32_t, NodeSummary> done_;
  std::unordered_set<std::uint32_t> onPath_;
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
  if (!DictionaryUnchanged()) return kExitTrouble;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  std::printf("file: %s\n", path.c_str());
  std::printf("file size: %llu bytes\n", static_cast<unsigned long long>(size));
  std::printf("cells: %u\n", dictionary.cellCount);
  std::printf("root base: %u\n", dictionary.rootBase);
  if (summarizer.loops()) {
    std::printf("words: unbounded (paths loop back)\n");
  } else {
    if (root.words == kCountLimit) {
      std::printf("words: %llu or more\n", static_cast<unsigned long long>(kCountLimit));
    } else {
      std::printf("words: %llu\n", static_cast<unsigned long long>(root.words));
    }
    std::printf("longest word: %u bytes\n", root.longest);
  }
  return kExitFound;
}

}  // namespace velk::cli
