// The transitions of one node, for the walks that take every byte the node has.
#pragma once

#include <cstdint>

#include "engine/dictionary_labels.h"

namespace velk {

// Fills bytes with the bytes (1-255, ascending) on which the node at base of dictionary has a
// transition; returns how many. A base of NO_NODE has none. REQUIRES: labels are
// LabelsOf(dictionary).
int TransitionBytes(const Dictionary& dictionary, const DictionaryLabels& labels,
                    std::uint32_t base, unsigned char bytes[255]);

}  // namespace velk
