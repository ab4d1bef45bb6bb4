// The parts that a hunspell dictionary's words are compounded from: for each stem, the stem
// and its affixed forms that the compounding flags let begin, stand inside or end a compound,
// as hunspell takes them (a suffix inside a compound or a prefix at its end only with
// COMPOUNDPERMITFLAG, no part with COMPOUNDFORBIDFLAG, ONLYINCOMPOUND forms as parts only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "builder/hunspell/hunspell_dictionary.h"
#include "velk/code_page.h"

namespace velk::hunspell {

struct CompoundPartCounts {
  std::size_t begin = 0, middle = 0, end = 0;  // distinct forms of each role
};

// Appends the compound field of dictionary, with its forms as bytes of codePage (those it
// cannot hold are left out), to *field; appends nothing when the .aff has no compounding.
// At most formsPerRun forms of each role are held in memory at once.
// Returns false with the reason when a trie does not fit the format.
bool AppendCompoundParts(const HunspellDictionary& dictionary, const CodePage& codePage,
                         std::size_t formsPerRun, std::vector<std::uint32_t>* field,
                         CompoundPartCounts* counts, std::string* error);

}  // namespace velk::hunspell
