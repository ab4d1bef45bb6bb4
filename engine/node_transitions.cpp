#include "engine/node_transitions.h"

#include "engine/dictionary.h"

namespace velk {

int TransitionBytes(std::uint32_t base, unsigned char labels[255]) {
  // Locals, so that the stores into labels need not reload the dictionary.
  const Cell* const cells = dictionary.cells;
  const std::uint32_t cellCount = dictionary.cellCount;
  int count = 0;
  for (unsigned c = 1; c < 256; ++c) {
    if (Transition(cells, cellCount, base, c) != 0) labels[count++] = static_cast<unsigned char>(c);
  }
  return count;
}

}  // namespace velk
