// Results in the order of their language's alphabet (ICU collation), for users who look a
// word up as in a printed dictionary: Polish ł after l, not after z.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velk/code_page.h"
#include "velk/suggestion_list.h"

namespace velk {

// Orders entries (words in codePage) by distance, then by the collation of the language that
// languageTag (BCP 47) names, ICU's root collation for an empty or unknown tag; words that
// collate alike keep their byte order. Returns false, with the reason, when ICU cannot
// collate (its data missing); entries are then left as they were. Throws std::bad_alloc when
// memory runs out.
bool OrderAlphabetically(std::vector<Suggestion>& entries, const CodePage& codePage,
                         std::string_view languageTag, std::string* error);

}  // namespace velk
