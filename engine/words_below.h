// Every word below a node, in byte order: the walk of a listing, and of a pattern search once
// the rest of the pattern is stars, which every continuation matches.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/bare_visits.h"
#include "engine/cell.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"

namespace velk {

class WordsBelow {
 public:
  WordsBelow(const Dictionary& dictionary, const DictionaryLabels& labels, Delivery& delivery)
      : dictionary_(dictionary), labels_(labels), delivery_(delivery) {}

  // Hands the delivery every word below the node at base, reached by the depth bytes of
  // path, a word before its extensions; path holds each word in turn. Paths are followed to
  // 255 bytes at most, and a node found to have no word below is not walked again: a file
  // whose paths loop ends too, at once when the loop holds no word. REQUIRES: path holds 255
  // bytes; depth <= 255.
  //
  // A loop over a stack of its own rather than a recursion: a listing is little but steps, and
  // a call a step cost a third of its instructions.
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
  const DictionaryLabels& labels_;
  Delivery& delivery_;
  std::unique_ptr<BareVisits<1>> bare_;  // made at the first node found bare
};

inline void WordsBelow::Deliver(std::uint32_t base, char* path, int depth) {
  constexpr int kMaxDepth = 255;
  struct Step {
    std::uint32_t base;  // the node
    unsigned c;          // the byte of its transition being taken; 0 when none is left
    std::uint64_t deliveredBefore;
  };
  Step steps[kMaxDepth + 1];
  const Cell* const cells = dictionary_.cells();
  if (depth == kMaxDepth || delivery_.Stopped() || KnownBare(base, depth)) return;
  const int top = depth;
  steps[depth] = {base, labels_.FirstTransition(base), delivery_.Delivered()};
  while (true) {
    Step& step = steps[depth];
    if (step.c == 0) {
      // A stopped visit may have missed words: it proves nothing.
      if (delivery_.Delivered() == step.deliveredBefore && !delivery_.Stopped()) {
        RememberBare(step.base, depth);
      }
      if (depth == top) return;
      --depth;
      steps[depth].c = labels_.NextTransition(steps[depth].base, steps[depth].c);
      continue;
    }
    const unsigned c = step.c;
    const Cell cell = cells[step.base + c];
    // Tested again: a file cut short since the lists were made reads as free cells.
    if (!IsTransitionOn(cell, c)) {
      step.c = labels_.NextTransition(step.base, c);
      continue;
    }
    path[depth] = static_cast<char>(c);
    if (CellEndsWord(cell)) delivery_.Deliver(std::string_view(path, depth + 1), 0);
    const std::uint32_t child = CellChild(cell);
    const unsigned first = labels_.FirstTransition(child);
    if (first != 0 && depth + 1 < kMaxDepth && !delivery_.Stopped() &&
        !KnownBare(child, depth + 1)) {
      ++depth;
      steps[depth] = {child, first, delivery_.Delivered()};
    } else {
      step.c = labels_.NextTransition(step.base, c);
    }
  }
}

}  // namespace velk
