// Lists the suggestion list in the results box.
#pragma once

namespace velk {

// The heading becomes "Results (N)" with the list's count, an empty list included; the
// results box gets the words by distance, then byte order, one a line (left as it is when
// the list is empty). A count that disagrees with the entries is reported
// ("Error - Please report") and the entries are listed all the same.
// REQUIRES: no search running.
void ShowSuggestions();

}  // namespace velk
