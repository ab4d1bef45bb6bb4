#include "velk/word_count.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/cell.h"
#include "engine/dictionary_image.h"

namespace velk {

namespace {

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > kSaturated - b ? kSaturated : a + b;
}

// The words spelled from one node, and their bytes counted from that node on.
struct NodeWords {
  std::uint64_t words = 0;
  std::uint64_t bytes = 0;
  std::uint32_t longest = 0;
};

class Counter {
 public:
  explicit Counter(const DictionaryImage& image) : image_(image) {}

  WordCount Count() {
    WordCount count;
    if (image_.rootBase == kNoNode) return count;
    Enter(image_.rootBase, 0);
    NodeWords root;
    while (!stack_.empty() && !loops_) {
      Frame& node = stack_.back();
      if (node.next == 256) {
        root = Leave();
        continue;
      }
      const Cell cell = Transition(image_.cells, image_.cellCount, node.base, node.next++);
      if (cell == 0) continue;
      const std::uint32_t child = CellChild(cell);
      if (child == kNoNode) {
        AddStep(&node.words, cell, {});
      } else if (auto it = done_.find(child); it != done_.end()) {
        AddStep(&node.words, cell, it->second);
      } else if (onPath_.count(child) != 0) {
        loops_ = true;
      } else {
        Enter(child, cell);
      }
    }
    count.loops = loops_;
    count.words = root.words;
    count.bytes = root.bytes;
    count.longest = root.longest;
    return count;
  }

 private:
  struct Frame {
    std::uint32_t base;  // the node
    Cell via;            // the cell that led to it from the node below it on the stack
    unsigned next;       // the next byte to try, from 1
    NodeWords words;     // of the bytes tried so far
  };

  // The words through cell: its own, if it ends one, and those below its child, each one
  // byte longer.
  static void AddStep(NodeWords* node, Cell cell, const NodeWords& below) {
    const std::uint64_t words = SaturatingAdd(below.words, CellEndsWord(cell) ? 1 : 0);
    node->words = SaturatingAdd(node->words, words);
    node->bytes = SaturatingAdd(node->bytes, SaturatingAdd(below.bytes, words));
    if (words > 0) node->longest = std::max(node->longest, below.longest + 1);
  }

  void Enter(std::uint32_t base, Cell via) {
    onPath_.insert(base);
    stack_.push_back({base, via, 1, {}});
  }

  // Ends the node on top of the stack and adds it to the one below; returns its words.
  NodeWords Leave() {
    const Frame node = stack_.back();
    stack_.pop_back();
    onPath_.erase(node.base);
    done_[node.base] = node.words;
    if (!stack_.empty()) AddStep(&stack_.back().words, node.via, node.words);
    return node.words;
  }

  const DictionaryImage& image_;
  std::vector<Frame> stack_;
  std::unordered_map<std::uint32_t, NodeWords> done_;
  std::unordered_set<std::uint32_t> onPath_;
  bool loops_ = false;
};

}  // namespace

WordCount CountWords(const Dictionary& dictionary) { return Counter(ImageOf(dictionary)).Count(); }

WordCount CountImageWords(const DictionaryImage& image) { return Counter(image).Count(); }

ListCeiling CeilingOf(const WordCount& count) {
  if (count.loops) {
    return {ListCeiling::kFixedEntries, ListCeiling::kFixedBytes, ListCeiling::Reason::kLoops};
  }
  if (count.words > ListCeiling::kMostCountedWords) {
    return {ListCeiling::kFixedEntries, ListCeiling::kFixedBytes, ListCeiling::Reason::kTooMany};
  }
  // A list never holds more than every word; it stops on the count only if the file lied.
  return {static_cast<std::size_t>(count.words),
          static_cast<std::size_t>(
              std::min<std::uint64_t>(count.bytes, std::numeric_limits<std::size_t>::max())),
          ListCeiling::Reason::kWordCount};
}

const char* CeilingReason(ListCeiling::Reason reason) {
  switch (reason) {
    case ListCeiling::Reason::kLoops:
      return "its paths loop back, as only a damaged file's do";
    case ListCeiling::Reason::kTooMany:
      return "it claims more words than a list holds";
    case ListCeiling::Reason::kWordCount:
      break;
  }
  return "";
}

}  // namespace velk
