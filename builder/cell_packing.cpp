// First-fit packing. Candidate bases are tried 64 at a time against bitmaps of taken cells
// and taken bases. Cells and bases are only ever taken, never freed, so the search for a node
// resumes where the last node with the same labels found its base.
#include "builder/cell_packing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <unordered_map>

namespace velk {
namespace {

using Bitmap = std::vector<std::uint64_t>;

// The 64 bits of bitmap from bit offset on; bits past its end read as 0.
std::uint64_t BitsAt(const Bitmap& bitmap, std::uint64_t offset) {
  const std::size_t word = offset >> 6;
  const unsigned shift = offset & 63;
  const std::uint64_t low = word < bitmap.size() ? bitmap[word] : 0;
  if (shift == 0) return low;
  const std::uint64_t high = word + 1 < bitmap.size() ? bitmap[word + 1] : 0;
  return (low >> shift) | (high << (64 - shift));
}

void SetBit(Bitmap& bitmap, std::uint64_t bit) {
  const std::size_t word = bit >> 6;
  if (word >= bitmap.size()) bitmap.resize(word + 1, 0);
  bitmap[word] |= std::uint64_t{1} << (bit & 63);
}

// The labels of a node, as a set: the key under which the search for a base resumes.
struct LabelSet {
  std::array<std::uint64_t, 4> bits{};
  bool operator==(const LabelSet&) const = default;
};

struct LabelSetHash {
  std::size_t operator()(const LabelSet& s) const {
    std::uint64_t h = 0;
    for (const std::uint64_t w : s.bits) h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};

// How a node with several labels looks for room: kFirstFitRounds rounds of first fit, then
// only among the last kTailCells cells and beyond. Chosen on Debian's word lists, whose files
// come out under 1% above their floor this way, and faster than with first fit throughout.
constexpr int kFirstFitRounds = 8;
constexpr std::uint64_t kTailCells = 256;

// Which cells and bases are taken; everything past the bitmaps' ends is free.
class CellSpace {
 public:
  // Cell 0 can hold no transition, since no label is 0.
  CellSpace() { TakeCell(0); }

  // A base at or above from that is not taken and puts every label on a free cell. Each round
  // jumps to the next free cell for the first label and tries the 64 bases there. A node with
  // several labels that finds no room in its first rounds goes on near the end of the taken
  // cells: the holes it passes over are left to the nodes with one label, which come last and
  // fit any hole, and the search stays short.
  std::uint64_t FindBase(const unsigned char* labels, std::size_t count, std::uint64_t from) {
    std::uint64_t tailStart = 0;
    if (count > 1 && end_ > kTailCells + labels[0]) tailStart = end_ - kTailCells - labels[0];
    for (int round = 0;; ++round) {
      if (round == kFirstFitRounds) from = std::max(from, tailStart);
      from = NextFreeCell(from + labels[0]) - labels[0];
      std::uint64_t fits = ~BitsAt(bases_, from);
      for (std::size_t i = 0; i < count && fits != 0; ++i)
        fits &= ~BitsAt(cells_, from + labels[i]);
      if (fits != 0) return from + std::countr_zero(fits);
      from += 64;
    }
  }

  void Take(std::uint64_t base, const unsigned char* labels, std::size_t count) {
    end_ = std::max(end_, base + labels[count - 1] + 1);
    SetBit(bases_, base);
    for (std::size_t i = 0; i < count; ++i) TakeCell(base + labels[i]);
  }

 private:
  void TakeCell(std::uint64_t cell) {
    SetBit(cells_, cell);
    const std::size_t word = cell >> 6;
    if (cells_[word] == ~std::uint64_t{0}) SetBit(fullWords_, word);
  }

  // The first free cell at or after cell; full stretches are skipped 4096 cells at a time.
  std::uint64_t NextFreeCell(std::uint64_t cell) const {
    std::size_t word = cell >> 6;
    if (word >= cells_.size()) return cell;
    std::uint64_t free = ~cells_[word] & (~std::uint64_t{0} << (cell & 63));
    if (free != 0) return std::uint64_t{word} * 64 + std::countr_zero(free);
    // The next word with a free cell, from the summary bitmap of full words.
    std::size_t group = (word + 1) >> 6;
    std::uint64_t open = ~BitsAt(fullWords_, group * 64) & (~std::uint64_t{0} << ((word + 1) & 63));
    while (open == 0) open = ~BitsAt(fullWords_, ++group * 64);
    word = group * 64 + std::countr_zero(open);
    free = word < cells_.size() ? ~cells_[word] : ~std::uint64_t{0};
    return std::uint64_t{word} * 64 + std::countr_zero(free);
  }

  Bitmap cells_;           // taken cells
  Bitmap bases_;           // taken bases
  Bitmap fullWords_;       // words of cells_ whose 64 cells are all taken
  std::uint64_t end_ = 0;  // one past the last taken cell
};

// Nodes with transitions, the ones with more transitions first, then by id.
std::vector<std::uint32_t> PackingOrder(const WordGraph& graph) {
  std::array<std::uint32_t, 257> start{};  // by 256 - transition count
  for (std::uint32_t node = 1; node < graph.NodeCount(); ++node) {
    ++start[256 - graph.TransitionCount(node) + 1];
  }
  for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
  std::vector<std::uint32_t> order(graph.NodeCount() - 1);
  for (std::uint32_t node = 1; node < graph.NodeCount(); ++node) {
    order[start[256 - graph.TransitionCount(node)]++] = node;
  }
  return order;
}

// Each node's base (kNoNode for node 0), or false when one would exceed maxBase.
bool ChooseBases(const WordGraph& graph, std::uint32_t maxBase, std::vector<std::uint32_t>* bases,
                 std::string* error) {
  bases->assign(graph.NodeCount(), kNoNode);
  CellSpace space;
  std::unordered_map<LabelSet, std::uint64_t, LabelSetHash> resumeAt;
  unsigned char labels[256];
  for (const std::uint32_t node : PackingOrder(graph)) {
    const std::size_t count = graph.TransitionCount(node);
    LabelSet set;
    for (std::size_t i = 0; i < count; ++i) {
      labels[i] = graph.transitions[graph.firstTransition[node] + i].label;
      set.bits[labels[i] >> 6] |= std::uint64_t{1} << (labels[i] & 63);
    }
    std::uint64_t& from = resumeAt[set];
    const std::uint64_t base = space.FindBase(labels, count, from);
    if (base > maxBase) {
      *error = "the word graph does not fit the dictionary format: it needs a base above " +
               std::to_string(maxBase);
      return false;
    }
    space.Take(base, labels, count);
    from = base + 1;
    (*bases)[node] = static_cast<std::uint32_t>(base);
  }
  return true;
}

}  // namespace

bool PackCells(const WordGraph& graph, PackedCells* packed, std::string* error,
               std::uint32_t maxBase) {
  std::vector<std::uint32_t> bases;
  if (!ChooseBases(graph, maxBase, &bases, error)) return false;
  std::size_t cellCount = 1;
  for (std::uint32_t node = 1; node < graph.NodeCount(); ++node) {
    const GraphTransition& last = graph.transitions[graph.firstTransition[node + 1] - 1];
    cellCount = std::max<std::size_t>(cellCount, std::size_t{bases[node]} + last.label + 1);
  }
  packed->cells.assign(cellCount, 0);
  for (std::uint32_t node = 1; node < graph.NodeCount(); ++node) {
    for (std::uint32_t i = graph.firstTransition[node]; i < graph.firstTransition[node + 1]; ++i) {
      const GraphTransition& t = graph.transitions[i];
      packed->cells[bases[node] + t.label] =
          t.label | (t.endsWord ? kEndOfWord : 0) | (bases[t.child] << kChildShift);
    }
  }
  packed->rootBase = bases[graph.root];
  return true;
}

}  // namespace velk
