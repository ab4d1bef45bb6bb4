/*
 * Measures a word graph from two sides, so that a packed image can be held against a size found
 * without it. One function builds a trie from the words and numbers its distinct subtrees; the
 * other follows bases from the image's root and counts the transitions at each. They share no
 * state, just the result type for nodes and transitions.
 */
#include "tests/builder/image_shape.h"

#include <functional>
#include <map>
#include <tuple>

#include "engine/cell.h"

namespace velk::test {

GraphSize MinimalGraphSize(const std::set<std::string>& words) {
  struct TrieNode {
    std::map<unsigned char, std::pair<bool, int>> next;  // label -> (ends word, child)
  };
  std::vector<TrieNode> trie(1);
  for (const std::string& word : words) {
    int node = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // A new label gets the index its child will have after the emplace_back below; a known label
      // keeps its child.
      auto [it, added] = trie[node].next.try_emplace(static_cast<unsigned char>(word[i]), false,
                                                     static_cast<int>(trie.size()));
      if (added) trie.emplace_back();
      // With "do" and "dog" the o transition ends a word and still leads on to g.
      if (i + 1 == word.size()) it->second.first = true;
      node = it->second.second;
    }
  }
  using Signature = std::vector<std::tuple<unsigned char, bool, int>>;
  std::map<Signature, int> classes;
  std::function<int(int)> classify = [&](int node) {
    Signature signature;
    for (const auto& [label, step] : trie[node].next) {
      signature.emplace_back(label, step.first, classify(step.second));
    }
    // A leaf gets no class, so it is not counted as a node.
    if (signature.empty()) return -1;
    return classes.try_emplace(signature, static_cast<int>(classes.size())).first->second;
  };
  classify(0);
  GraphSize size;
  size.nodes = classes.size();
  for (const auto& entry : classes) size.transitions += entry.first.size();
  return size;
}

ImageShape ShapeOfImage(const std::vector<std::uint32_t>& image) {
  const Cell* cells = image.data() + kHeaderBytes / 4;
  const std::uint32_t count = image[1];
  ImageShape shape;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (CellLabel(cells[i]) != 0) ++shape.usedCells;
    if (cells[i] & 0x100) ++shape.cellsWithBit8;
  }
  std::set<std::uint32_t> seen;
  std::set<std::vector<Cell>> transitionSets;
  std::vector<std::uint32_t> pending = {image[2]};
  while (!pending.empty()) {
    const std::uint32_t base = pending.back();
    pending.pop_back();
    // Without the seen set a shared base would be counted once per path to it.
    if (base == kNoNode || !seen.insert(base).second) continue;
    std::vector<Cell> transitions;
    for (unsigned c = 1; c < 256; ++c) {
      const Cell cell = Transition(cells, count, base, c);
      if (cell == 0) continue;
      transitions.push_back(cell);
      pending.push_back(CellChild(cell));
    }
    if (transitions.empty()) ++shape.childlessBases;
    ++shape.reachable.nodes;
    shape.reachable.transitions += transitions.size();
    // A second childless base counts here too, since its empty set is already in.
    if (!transitionSets.insert(transitions).second) ++shape.repeatedNodes;
  }
  return shape;
}

}  // namespace velk::test
