// Close spellings: the dictionary words within edit distance 1 of a query shorter than
// 7 bytes, 2 of a longer one (no byte inserted after the end of the query).
#pragma once

namespace velk {

// Adds every close spelling of query (NUL-terminated, at most 255 code-page bytes) to the
// suggestion list with its distance. Returns when done or when stopRequested is set.
void FindCloseSpellings(const char* query);

}  // namespace velk
