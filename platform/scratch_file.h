// Scratch files for work too large for memory.
#pragma once

#include <cstdio>

namespace velk {

// A new file in $TMPDIR (else /tmp), open for reading and writing, that no name leads to: it
// goes when it is closed. Null with errno set when it cannot be made.
std::FILE* OpenScratchFile();

}  // namespace velk
