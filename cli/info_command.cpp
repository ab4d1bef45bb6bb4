// velk-cli info: what a dictionary file holds.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "builder/image_checksum.h"
#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/dictionary_choice.h"
#include "engine/cell.h"
#include "engine/dictionary_image.h"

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
  explicit Summarizer(const Dictionary& dictionary) : image_(ImageOf(dictionary)) {}

  NodeSummary Summarize(std::uint32_t root) {
    if (root == kNoNode) return {};
    Enter(root, 0);
    NodeSummary summary;
    while (!stack_.empty()) {
      Frame& node = stack_.back();
      if (loops_ || node.next == 256) {
        summary = Leave();
        continue;
      }
      const Cell cell = Transition(image_.cells, image_.cellCount, node.base, node.next++);
      if (cell == 0) continue;
      const std::uint32_t child = CellChild(cell);
      if (child == kNoNode) {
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

  const DictionaryImage& image_;
  std::vector<Frame> stack_;
  std::unordered_map<std::uint32_t, NodeSummary> done_;
  std::unordered_set<std::uint32_t> onPath_;
  bool loops_ = false;
};

std::string Line(const char* name, const std::string& value) {
  return std::string(name) + ": " + value + "\n";
}

std::string WordsLine(const Summarizer& summarizer, const NodeSummary& root) {
  if (summarizer.loops()) return Line("words", "unbounded (paths loop back)");
  std::string text = root.words == kCountLimit ? std::to_string(kCountLimit) + " or more"
                                               : std::to_string(root.words);
  return Line("words", text) + Line("longest word", std::to_string(root.longest) + " bytes");
}

std::string Crc(std::uint32_t crc) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(crc));
  return text;
}

constexpr OptionSpec kOptions[] = {kDictOption};

int RunInfo(const Invocation& invocation) {
  const ParsedOptions& options = invocation.options;
  if (options.operands.size() > 1)
    return UsageError(invocation.command.name, "info takes one dictionary file");
  const auto chosen =
      OpenChosenDictionary(options, options.operands.empty() ? nullptr : &options.operands[0]);
  if (!chosen) return kExitTrouble;
  const Dictionary& dictionary = chosen->dictionary;
  Summarizer summarizer(dictionary);
  const NodeSummary root = summarizer.Summarize(ImageOf(dictionary).rootBase);
  if (!StillUnchanged(*chosen)) return kExitTrouble;
  std::error_code ec;
  const auto size = std::filesystem::file_size(chosen->path, ec);
  Output& out = invocation.out;
  out.Append(Line("file", chosen->path));
  out.Append(Line("file size", std::to_string(size) + " bytes"));
  out.Append(Line("cells", std::to_string(ImageOf(dictionary).cellCount)));
  out.Append(Line("root base", std::to_string(ImageOf(dictionary).rootBase)));
  out.Append(WordsLine(summarizer, root));
  out.Append(Line("code page", std::string(dictionary.codePage().name())));
  out.Append(Line("language", dictionary.languageTag().empty()
                                  ? std::string("none given")
                                  : std::string(dictionary.languageName()) + " (" +
                                        std::string(dictionary.languageTag()) + ")"));
  const std::optional<std::uint32_t> recorded = dictionary.recordedChecksum();
  if (!recorded) {
    out.Append(Line("checksum", "none (the file has no code-page block)"));
    return kExitFound;
  }
  const std::uint32_t actual = HeaderAndCellsChecksum(dictionary);
  if (actual != *recorded) {
    out.Append(Line("checksum",
                    "CRC-32 " + Crc(*recorded) + ", but header and cells give " + Crc(actual)));
    return Trouble(chosen->path + ": damaged: header and cells do not match the checksum " +
                   "of the code-page block");
  }
  out.Append(Line("checksum", "CRC-32 " + Crc(actual) + ", matches header and cells"));
  return kExitFound;
}

}  // namespace

const Command kInfoCommand = {
    "info", "info [OPTION]... [DICT]",
    "Print what the dictionary DICT (or the one of -d) holds: its file size, cells, root\n"
    "base, words, longest word, code page and language, and check the checksum of header\n"
    "and cells that a file with a code-page block records (exit 2 when it differs).",
    kOptions, RunInfo};

}  // namespace velk::cli
