// How many forms a hunspell dictionary would give, found in a moment from a sample of its
// stems, so that a dictionary too large to build is refused before hours of expansion.
#pragma once

#include <cstddef>

#include "builder/hunspell/form_expander.h"
#include "builder/hunspell/hunspell_dictionary.h"

namespace velk::hunspell {

// The forms (repeats counted) that the dictionary's stems give under scope: exact when the
// dictionary has at most sampleSize stems, else scaled from sampleSize stems spread evenly
// over it. A stem whose affixes could give more than kHugeStem forms is not expanded: the
// bound stands for it.
inline constexpr double kHugeStem = 1e6;
double EstimateForms(const HunspellDictionary& dictionary, ExpansionScope scope,
                     std::size_t sampleSize = 4096);

}  // namespace velk::hunspell
