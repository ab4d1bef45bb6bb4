// Pattern search: "?" one byte, "*" any run of bytes, "+" a run of one or more.
#pragma once

namespace velk {

// Adds every dictionary word matching the whole pattern (NUL-terminated, at most 255
// code-page bytes) to the suggestion list with distance 0. Returns when done or when
// stopRequested is set.
void MatchPattern(const char* pattern);

}  // namespace velk
