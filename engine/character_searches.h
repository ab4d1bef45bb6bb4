// The searches of UTF-8 dictionaries, which count characters where the others count bytes: a
// query's length, its edits, a pattern's "?". The public functions of velk/search.h send a
// UTF-8 dictionary's searches here.
#pragma once

#include <cstddef>
#include <stop_token>
#include <string_view>

#include "velk/search.h"

namespace velk {

// The characters of utf8, a malformed byte counting as one.
std::size_t CharacterCount(std::string_view utf8);

// FindCloseSpellingsWithin, with each edit a character. REQUIRES: dictionary in UTF-8, a
// root, query of at most kMaxWordBytes bytes, reach within bounds.
void FindCloseCharacters(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                         const CloseSpellingsReach& reach, ResultSink& sink, std::stop_token stop);

}  // namespace velk
