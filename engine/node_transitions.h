// The transitions of one node of the loaded dictionary, for the walks that take every
// byte the node has.
#pragma once

#include <cstdint>

namespace velk {

// Fills labels with the bytes (1-255, ascending) on which the node at base of the loaded
// dictionary has a transition; returns how many. A base of NO_NODE has none.
int TransitionBytes(std::uint32_t base, unsigned char labels[255]);

}  // namespace velk
