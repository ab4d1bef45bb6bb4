// The minimal acyclic word graph: one node for every set of equal suffixes.
#pragma once

#include <cstdint>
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

// The minimal graph of words. REQUIRES: words distinct, non-empty and in ascending byte order.
WordGraph BuildWordGraph(const std::vector<std::string_view>& words);

}  // namespace velk
