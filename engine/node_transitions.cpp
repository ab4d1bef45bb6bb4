#include "engine/node_transitions.h"

#include "engine/cell.h"

namespace velk {

int TransitionBytes(const Dictionary& dictionary, const DictionaryLabels& labels,
                    std::uint32_t base, unsigned char bytes[255]) {
  // The rule of Transition, with the bounds taken once for the node; locals, so that the
  // stores into bytes need not reload anything.
  const std::uint32_t room = NodeRoom(dictionary.cellCount(), base);
  if (room == 0) return 0;
  const Cell* const node = dictionary.cells() + base;
  int probedCount;
  const unsigned char* const probed = labels.ProbedBytes(base, &probedCount);
  // Near the end of the array only the bytes below room can be transitions.
  while (probedCount > 0 && probed[probedCount - 1] >= room) --probedCount;
  int count = 0;
  for (int i = 0; i < probedCount; ++i) {
    const unsigned c = probed[i];
    // Written whether or not it is a transition, kept only if it is: no branch to mispredict.
    bytes[count] = static_cast<unsigned char>(c);
    count += IsTransitionOn(node[c], c);
  }
  return count;
}

}  // namespace velk
