#include "engine/node_transitions.h"

namespace velk {

int TransitionBytes(const Dictionary& dictionary, const DictionaryLabels& labels,
                    std::uint32_t base, unsigned char bytes[255]) {
  int count = 0;
  ForEachTransition(dictionary, labels, base,
                    [&](unsigned c, Cell) { bytes[count++] = static_cast<unsigned char>(c); });
  return count;
}

}  // namespace velk
