// Dictionary images that load but that no sound compiler writes: loops, paths millions of
// nodes long, bases at the top of their range, random cells. Every walk must still end, or
// end on a stop request where the words to find are without end.
#pragma once

#include <cstdint>
#include <vector>

namespace velk::test {

using Image = std::vector<std::uint32_t>;

// "cat", then "at" again and again: the node after "cat" leads back to the one after "c".
Image AncestorLoopImage();

// The root is its own child on 'a' and on 'A', and ends the words on 'z': every string of
// a and A followed by z is a word.
Image CaseLoopImage();

// Acyclic, but each of length nodes leads to the next on both 'a' and 'A', and the last ends
// the words on 'y': 2^length words.
Image CaseLadderImage(int length);

// From the root, 'a' leads into a ladder like the one above that holds no word, and 'A' into
// one path: length times 'a', then 'y' ends the word. So "a" * length + "y" is a word only by
// its first letter's other case, found after the whole ladder has failed.
Image CaseTrapImage(int length);

// One path of about length nodes ('a' each), whose last cell alone ends a word.
Image LongChainImage(std::uint32_t length);

// The root at base 0x3FFFFE, the highest a node can have, in a file of 0x3FFFFE + 256 cells
// (16 MiB): the words "ab", "z" and "\xFF", whose cell is the last of the file.
Image TopBaseImage();

// The root at base 0x3FFFFE in a file of 300 cells: every transition lies past the end.
Image TopBaseBeyondTheEndImage();

// The root at base 1 has 'q' on the last cell (b + c = N - 1), or, with beyondEnd, one past
// the last (b + c = N, no transition).
Image LastCellImage(bool beyondEnd);

// nodes nodes at bases 0, 256, 512...: each has all 255 transitions, each to a random node
// (or none), about one cell in eight ending a word. Loops everywhere.
Image RandomDenseImage(unsigned seed, std::uint32_t nodes);

}  // namespace velk::test
