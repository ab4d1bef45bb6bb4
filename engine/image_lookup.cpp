// An exact lookup in a trie of the file other than the main one (keep-case words, forbidden
// words), whose words are few and asked for as written.
#include "engine/cell.h"
#include "engine/dictionary_image.h"

namespace velk {

bool ImageHoldsWord(const DictionaryImage& image, std::string_view word) {
  std::uint32_t base = image.rootBase;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Cell cell =
        Transition(image.cells, image.cellCount, base, static_cast<unsigned char>(word[i]));
    if (cell == 0) return false;
    if (i + 1 == word.size()) return CellEndsWord(cell);
    base = CellChild(cell);
  }
  return false;
}

}  // namespace velk
