// Corrections among compounds: the words of one edit from a typed word that are compounds of
// a dictionary's parts. The close-spellings walk reaches stored words only, and a misspelt
// compound (Ausgabedatie) is seldom near one.
#pragma once

#include <stop_token>
#include <string_view>

#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {

// Adds to sink, with distance 1, each compound that one edit of word makes (a letter
// changed, left out or added, two neighbours swapped), and word itself with distance 0 when
// it is a compound in another letter case; each in the case it stands in: its lower-case
// form, else its Capitalised one. Nothing for a dictionary without compound
// rules. Returns early once stop is requested or the sink refuses a word.
void AddCompoundCorrections(const Dictionary& dictionary, std::string_view word, ResultSink& sink,
                            std::stop_token stop = {});

// Adds word to sink with distance, in the case it stands in, when it is a compound. Returns
// false when the sink refused it.
bool AddIfCompound(const Dictionary& dictionary, std::string_view word, int distance,
                   ResultSink& sink);

}  // namespace velk
