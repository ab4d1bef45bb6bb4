// Every word below a node, in byte order: the walk of a listing, and of a pattern search once
// the rest of the pattern is stars, which every continuation matches.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/bare_visits.h"
#include "engine/cell.h"
#include "engine/delivery.h"
#include "engine/dictionary_image.h"
#include "engine/dictionary_labels.h"

namespace velk {

class WordsBelow {
 public:
  WordsBelow(const Dictionary& dictionary, Delivery& delivery)
      : dictionary_(dictionary), image_(ImageOf(dictionary)), delivery_(delivery) {}

  // Hands the delivery every word below the node at base, reached by the depth bytes of
  // path, a word before its extensions; path holds each word in turn. Paths are followed to
  // 255 bytes at most, and a node found to have no word below is not walked again: a file
  // whose paths loop ends too, at once when the loop holds no word. REQUIRES: path holds 255
  // bytes; depth <= 255.
  //
  // A loop over a stack of its own rather than a recursion: a listing is little but steps, and
  // a call at every step cost a third of its instructions.
  void Deliver(std::uint32_t base, char* path, int depth);

 private:
  bool KnownBare(std::uint32_t base, int depth) const {
    return bare_ != nullptr && bare_->Known(base, {}, depth);
  }
  void RememberBare(std::uint32_t base, int depth) {
    if (bare_ == nullptr) bare_ = std::make_unique<BareVisits<1>>();
    bare_->Remember(base, {}, depth);
  }

  const Dictionary& dictionary_;
  const DictionaryImage& image_;
  Delivery& delivery_;
  std::unique_ptr<BareVisits<1>> bare_;  // made at the first node found bare
};

inline void WordsBelow::Deliver(std::uint32_t base, char* path, int depth) {
  constexpr int kMaxDepth = kMaxWordBytes;
  struct Step {
    std::uint32_t base;  // the node
    unsigned c;          // the byte of its transition taken, while a node below is walked
    std::uint64_t deliveredBefore;
  };
  Step steps[kMaxDepth + 1];
  // The node walked and its transition byte in locals, and the links copied: the stores of
  // path bytes may alias any memory, and reading these again after each cost a seventh of a step.
  const Cell* const cells = image_.cells;
  // A listing takes every transition of every node: the lists always repay their making.
  const TransitionLinks links = LabelsOf(dictionary_).Links();
  Delivery& delivery = delivery_;
  if (depth == kMaxDepth || delivery.Stopped() || KnownBare(base, depth)) return;
  const int top = depth;
  std::uint32_t node = base;
  unsigned c = links.FirstTransition(base);  // 0 when none is left
  steps[depth].deliveredBefore = delivery.Delivered();
  while (true) {
    if (c == 0) {
      // Tested once per node, not at every step: a stop is seen within the 255 steps of a node's
      // transitions and a descent. A stopped visit may have missed words: it proves nothing.
      if (delivery.Stopped()) return;
      if (delivery.Delivered() == steps[depth].deliveredBefore) RememberBare(node, depth);
      if (depth == top) return;
      --depth;
      node = steps[depth].base;
      c = links.NextTransition(node, steps[depth].c);
      continue;
    }
    const Cell cell = cells[node + c];
    // Tested again: a file cut short since the lists were made reads as free cells.
    if (!IsTransitionOn(cell, c)) {
      c = links.NextTransition(node, c);
      continue;
    }
    path[depth] = static_cast<char>(c);
    if (CellEndsWord(cell)) delivery.Deliver(std::string_view(path, depth + 1), 0);
    const std::uint32_t child = CellChild(cell);
    const unsigned first = links.FirstTransition(child);
    if (first != 0 && depth + 1 < kMaxDepth && !KnownBare(child, depth + 1)) {
      steps[depth].base = node;
      steps[depth].c = c;
      ++depth;
      steps[depth].deliveredBefore = delivery.Delivered();
      node = child;
      c = first;
    } else {
      c = links.NextTransition(node, c);
    }
  }
}

}  // namespace velk
