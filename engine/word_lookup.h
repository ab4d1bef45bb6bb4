// Does a word exist in the loaded dictionary?
#pragma once

namespace velk {

// 1 when the NUL-terminated code-page word is a word of the loaded dictionary, else 0.
// While caseSensitive is 0 each letter may match either of its cases, independently.
// Words of 0 or more than 256 bytes yield 0. Not reentrant; user-interface thread only.
int WordExists(const char* word);

}  // namespace velk
