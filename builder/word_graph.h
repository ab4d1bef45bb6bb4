// The minimal acyclic word graph: one node for every set of equal suffixes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// A step from a node on one byte. endsWord sits on the transition, as in a dictionary cell,
// so a node is known by its set of (label, endsWord, child) transitions.
struct GraphTransition {
  unsigned char label;
  bool endsWord;
  std::uint32_t child;  // node id
};

// Nodes are numbered so that every child has a smaller id than its parent; node 0 is the
// one node without transitions, and the root is the last node.
struct WordGraph {
  // The transitions of node n, by ascending label, are
  // transitions[firstTransition[n]] up to transitions[firstTransition[n + 1]].
  std::vector<GraphTransition> transitions;
  std::vector<std::uint32_t> firstTransition;  // node count + 1 entries
  std::uint32_t root = 0;

  std::uint32_t NodeCount() const { return static_cast<std::uint32_t>(firstTransition.size() - 1); }
  std::uint32_t TransitionCount(std::uint32_t node) const {
    return firstTransition[node + 1] - firstTransition[node];
  }
};

// Builds the minimal graph a word at a time, so that words can come from a stream: memory
// grows with the graph, not with the words.
class WordGraphBuilder {
 public:
  // expectedWords sizes the register of nodes; more words only make it grow.
  explicit WordGraphBuilder(std::size_t expectedWords = 0);
  ~WordGraphBuilder();
  WordGraphBuilder(const WordGraphBuilder&) = delete;
  WordGraphBuilder& operator=(const WordGraphBuilder&) = delete;

  // REQUIRES: word non-empty and after the last word added, in byte order.
  void Add(std::string_view word);
  // The graph of the words added; the builder is spent.
  WordGraph Finish();

  std::size_t NodeCount() const { return graph_.NodeCount(); }

 private:
  class NodeRegister;
  void CloseBelow(std::size_t depth);

  WordGraph graph_;
  std::unique_ptr<NodeRegister> nodes_;
  // The open nodes, root first, are the nodes on the last word's path. Their transitions lie
  // one after the other in `open_`; only a deeper node's closing makes room for more.
  std::vector<GraphTransition> open_;
  std::vector<std::uint32_t> openStart_ = {0};  // where each open node's transitions begin
  std::string previous_;
};

// The minimal graph of words. REQUIRES: words distinct, non-empty and in ascending byte order.
WordGraph BuildWordGraph(const std::vector<std::string_view>& words);

}  // namespace velk
