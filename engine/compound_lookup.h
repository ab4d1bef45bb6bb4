// Whether a word is a compound of a dictionary's parts under its compound rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "velk/dictionary.h"

namespace velk {

// True when word (bytes of the dictionary's code page) splits into a part that may begin a
// compound, any number of parts that may stand inside one and a part that may end it, each
// of at least the rules' fewest letters, at most their most parts, every joint allowed, and
// word is not one of the forbidden words (check_rules.h). With exactCase false a letter matches
// either case. Always false for a dictionary without compound rules.
bool IsCompound(const Dictionary& dictionary, std::string_view word, bool exactCase);

// The fewest parts that word splits into as IsCompound asks (within the same budget, so on a
// word of very many splits maybe not the fewest); 0 when it is no compound.
std::uint32_t FewestCompoundParts(const Dictionary& dictionary, std::string_view word,
                                  bool exactCase);

}  // namespace velk
