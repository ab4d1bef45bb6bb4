// Incremental construction of the minimal acyclic automaton from sorted words: the nodes on
// the last word's path stay open; when the next word leaves that path, the nodes below the
// fork are final and are either found in the register of nodes already built or added to it.
#include "builder/word_graph.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace velk {

// The nodes of the graph, found by their transitions. Open addressing; each slot holds a
// node id and the high half of its hash, which also picks the slot: most probes, and growing
// the table, never touch the nodes themselves.
class WordGraphBuilder::NodeRegister {
 public:
  // expectedNodes sizes the table; more nodes only make it grow.
  NodeRegister(WordGraph* graph, std::size_t expectedNodes)
      : graph_(graph), slots_(std::bit_ceil(2 * expectedNodes + 2), 0) {}

  // The id of the node with these transitions, adding the node to the graph when it is new.
  std::uint32_t Intern(const GraphTransition* transitions, std::size_t count) {
    if (count == 0) return 0;
    const std::uint64_t hash = Hash(transitions, count);
    const std::uint64_t tag = hash & kTagMask;
    std::size_t slot = HomeSlot(tag);
    for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
      const auto node = static_cast<std::uint32_t>(slots_[slot]);
      if ((slots_[slot] & kTagMask) == tag && Holds(node, transitions, count)) return node;
    }
    graph_->transitions.insert(graph_->transitions.end(), transitions, transitions + count);
    graph_->firstTransition.push_back(static_cast<std::uint32_t>(graph_->transitions.size()));
    const std::uint32_t id = graph_->NodeCount() - 1;
    slots_[slot] = tag | id;
    if (++registered_ * 2 > slots_.size()) Grow();
    return id;
  }

 private:
  static constexpr std::uint64_t kTagMask = ~std::uint64_t{0} << 32;

  std::size_t HomeSlot(std::uint64_t entry) const { return (entry >> 32) & (slots_.size() - 1); }

  static std::uint64_t Hash(const GraphTransition* transitions, std::size_t count) {
    std::uint64_t hash = count;
    for (std::size_t i = 0; i < count; ++i) {
      const GraphTransition& t = transitions[i];
      const std::uint64_t key =
          t.label | (std::uint64_t{t.endsWord} << 8) | (std::uint64_t{t.child} << 9);
      hash = (hash ^ key) * 0x9E3779B97F4A7C15ull;
      hash ^= hash >> 29;
    }
    // The final mix of MurmurHash3: every bit of the hash depends on every bit of the key.
    hash = (hash ^ (hash >> 33)) * 0xFF51AFD7ED558CCDull;
    hash = (hash ^ (hash >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
  }

  bool Holds(std::uint32_t node, const GraphTransition* transitions, std::size_t count) const {
    if (graph_->TransitionCount(node) != count) return false;
    const GraphTransition* own = graph_->transitions.data() + graph_->firstTransition[node];
    return std::equal(own, own + count, transitions, [](const auto& a, const auto& b) {
      return a.label == b.label && a.endsWord == b.endsWord && a.child == b.child;
    });
  }

  void Grow() {
    std::vector<std::uint64_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (const std::uint64_t entry : old) {
      if (entry == 0) continue;
      std::size_t slot = HomeSlot(entry);
      while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = entry;
    }
  }

  WordGraph* graph_;
  std::vector<std::uint64_t> slots_;  // tag | node id; 0 marks a free slot (node 0 is never held)
  std::size_t registered_ = 0;
};

namespace {

std::size_t CommonPrefixLength(std::string_view a, std::string_view b) {
  const std::size_t limit = std::min(a.size(), b.size());
  std::size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

WordGraphBuilder::WordGraphBuilder(std::size_t expectedWords) {
  graph_.firstTransition = {0, 0};  // node 0, without transitions
  // Word lists have about one node for every three words.
  nodes_ = std::make_unique<NodeRegister>(&graph_, expectedWords / 2);
}

WordGraphBuilder::~WordGraphBuilder() = default;

// Closes the open nodes deeper than depth; each one's parent then points at its id.
void WordGraphBuilder::CloseBelow(std::size_t depth) {
  while (openStart_.size() > depth + 1) {
    const std::uint32_t start = openStart_.back();
    const std::uint32_t id = nodes_->Intern(open_.data() + start, open_.size() - start);
    open_.resize(start);
    openStart_.pop_back();
    open_.back().child = id;
  }
}

void WordGraphBuilder::Add(std::string_view word) {
  const std::size_t shared = CommonPrefixLength(previous_, word);
  CloseBelow(shared);
  for (std::size_t depth = shared; depth < word.size(); ++depth) {
    open_.push_back({static_cast<unsigned char>(word[depth]), false, 0});
    openStart_.push_back(static_cast<std::uint32_t>(open_.size()));
  }
  open_.back().endsWord = true;
  previous_.assign(word);
}

WordGraph WordGraphBuilder::Finish() {
  CloseBelow(0);
  graph_.root = nodes_->Intern(open_.data(), open_.size());
  return std::move(graph_);
}

WordGraph BuildWordGraph(const std::vector<std::string_view>& words) {
  WordGraphBuilder builder(words.size());
  for (const std::string_view word : words) builder.Add(word);
  return builder.Finish();
}

}  // namespace velk
