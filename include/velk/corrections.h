// Corrections for a misspelt word of running text, the likely word first, as a spell checker
// offers them. Beyond what FindCloseSpellings finds, a swap of neighbouring letters
// counts as one edit and a short word also reaches two edits when one finds little; the
// words are ranked by a weighted edit cost in which the slips writers make cost less.
#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "velk/dictionary.h"
#include "velk/export.h"

namespace velk {

inline constexpr std::size_t kDefaultCorrectionCount = 10;

// The corrections of word (bytes of the dictionary's code page, at most kMaxWordBytes), best first,
// at most maxCount of them, each once, in the letter case of word where the entry may stand so (a
// lower-case entry Capitalised or in capitals, a Capitalised one in capitals). Ranking, cheapest
// first:
// - a difference of letter case alone, then a word in the case form of word (for a lower-case
//   word, lower-case entries before names);
// - cheap edits: a letter with another diacritic or none (a for ą) cheapest, then the
//   confusions of the dictionary's language (Polish rz for ż, German ae for ä), a doubled or
//   undoubled letter, a swap of neighbours (ie for ei cheaper still), a vowel for a vowel, a
//   vowel or an h left out or added, a key for its neighbour on a QWERTY keyboard, letters
//   that sound alike (c and k, c and s, s and z, i and y, g and j); an edit of the first
//   letter costs more, unless it is of a diacritic or a confusion. Words with every diacritic
//   lost, or a confusion undone, are candidates however many edits away;
// - among equal costs, fewer edits, then lower-case entries before the others (a Capitalised
//   word may start a sentence), then byte order.
// Returns early, with what it ranked by then, once stop is requested.
VELK_EXPORT std::vector<std::string> FindCorrections(const Dictionary& dictionary,
                                                     std::string_view word,
                                                     std::size_t maxCount = kDefaultCorrectionCount,
                                                     std::stop_token stop = {});

}  // namespace velk
