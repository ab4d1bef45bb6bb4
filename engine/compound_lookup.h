// Whether a word is a compound of a dictionary's parts under its compound rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "velk/dictionary.h"

namespace velk {

enum class CompoundCase {
  kEitherCase,  // a letter matches either case
  kExactCase,   // letters match as written
  // Letters match as given, which is the lower-case form of a word written with a capital
  // first: a last part that asks for a capital (FORCEUCASE) has it.
  kExactCapitalWritten,
};

// True when word (bytes of the dictionary's code page) splits into a part that may begin a
// compound, any number of parts that may stand inside one and a part that may end it, each
// of at least the rules' fewest letters, at most their most parts, every joint allowed, and
// word is not one of the forbidden words (check_rules.h) nor a replacement away from a stored
// word (CHECKCOMPOUNDREP). Always false for a dictionary without compound rules.
bool IsCompound(const Dictionary& dictionary, std::string_view word, CompoundCase mode);

// The fewest parts that word splits into as IsCompound asks (within the same budget, so on a
// word of very many splits maybe not the fewest); 0 when it is no compound.
std::uint32_t FewestCompoundParts(const Dictionary& dictionary, std::string_view word,
                                  CompoundCase mode);

}  // namespace velk
