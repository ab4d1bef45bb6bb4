// What the corrections know of a language's letters: which letters are one letter with a
// diacritic added, and which letters writers of a language type for which.
#pragma once

#include <span>
#include <string_view>

namespace velk {

// The letter that c is built on when c carries a diacritic (a for ą and á, l for ł, е for
// ё, ι for ί); c itself for any other character.
char32_t BaseLetter(char32_t c);

// Letters that writers of a language put for one another (Polish rz for ż, German ae for
// ä), in lower case and UTF-8; either side may be typed for the other.
struct LetterConfusion {
  std::string_view one, other;
};

// The confusions of the language of tag (a BCP 47 tag: pl, de-AT); none for another.
std::span<const LetterConfusion> LetterConfusions(std::string_view tag);

}  // namespace velk
