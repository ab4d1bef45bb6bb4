// Word lookup: a depth-first walk along the word, trying each byte as typed and then its
// other case, bounded by the word's length (so looping files cannot hang it).
#include "engine/word_lookup.h"

#include <cstdint>
#include <cstring>

#include "engine/dictionary.h"
#include "platform/code_page.h"

namespace velk {
namespace {

const char* lookupWord;       // the word being looked up (the caller's buffer)
std::size_t lookupLength;     // its length in bytes

// 1 when bytes p.. of lookupWord can be spelled from the node at base, ending a word.
int WalkWord(std::uint32_t base, std::uint8_t p) {
  const auto typed = static_cast<unsigned char>(lookupWord[p]);
  const unsigned char other = caseSensitive ? typed : OtherCaseByte(typed);
  const unsigned char tries[2] = {typed, other};
  const int tryCount = other == typed ? 1 : 2;
  for (int t = 0; t < tryCount; ++t) {
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, tries[t]);
    if (cell == 0) continue;
    if (p + 1u == lookupLength) {
      if (CellEndsWord(cell)) return 1;
    } else if (WalkWord(CellChild(cell), static_cast<std::uint8_t>(p + 1))) {
      return 1;
    }
  }
  return 0;
}

}  // namespace

int WordExists(const char* word) {
  lookupWord = word;
  lookupLength = std::strlen(word);
  if (lookupLength == 0 || lookupLength > 256) return 0;
  return WalkWord(dictionary.rootBase, 0);
}

}  // namespace velk
