// The letters of a word as hunspell's files should have written them: without the invisible
// format characters that editors slip in, and composed to NFC, as text checkers compare words.
#pragma once

#include <string>

namespace velk::hunspell {

// Whether c is an invisible format character that no word holds: the left-to-right and
// right-to-left marks, the byte order mark (zero-width no-break space) and the soft hyphen.
bool IsInvisibleFormat(char32_t c);

// Drops the invisible format characters of *letters and composes the rest to NFC.
void CleanLetters(std::u32string* letters);

}  // namespace velk::hunspell
