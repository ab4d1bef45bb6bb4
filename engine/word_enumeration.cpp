#include "engine/word_enumeration.h"

#include <cstdint>

#include "engine/dictionary.h"
#include "engine/node_transitions.h"

namespace velk {
namespace {

constexpr std::size_t kMaxWordBytes = 255;

void Walk(std::uint32_t base, char* word, std::size_t depth,
          const std::function<void(std::string_view)>& visit) {
  if (depth == kMaxWordBytes) return;
  unsigned char labels[255];
  const int labelCount = TransitionBytes(base, labels);
  for (int i = 0; i < labelCount; ++i) {
    const unsigned c = labels[i];
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, c);
    word[depth] = static_cast<char>(c);
    if (CellEndsWord(cell)) visit(std::string_view(word, depth + 1));
    Walk(CellChild(cell), word, depth + 1, visit);
  }
}

}  // namespace

void ForEachWord(const std::function<void(std::string_view word)>& visit) {
  char word[kMaxWordBytes + 1];
  Walk(dictionary.rootBase, word, 0, visit);
}

}  // namespace velk
