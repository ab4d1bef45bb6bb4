// Word lookup: a depth-first walk along the word, trying each byte as typed and then its
// other case. A file that leads both cases of many letters to one node (hand-made or hostile,
// looping or not) can make that walk take 2^length steps, so it has a budget; past it the
// lookup starts over from the set of nodes that each beginning of the word reaches, each node
// once per position: work bounded by the word's length times the nodes of the file.
#include "engine/word_lookup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/dictionary.h"
#include "platform/code_page.h"

namespace velk {
namespace {

// Far more than any real dictionary needs: a walk backtracks only over case variants.
constexpr long kVisitsPerByte = 16;

const char* lookupWord;    // the word being looked up (the caller's buffer)
std::size_t lookupLength;  // its length in bytes
long visitsLeft;           // the depth-first walk's budget

// The nodes that the word's first p bytes lead to, each once, and those of the next byte.
// Kept between lookups, so that only a set larger than all before it allocates.
std::vector<std::uint32_t> reachedNodes;
std::vector<std::uint32_t> nextNodes;

// The bytes that may stand at position p: as typed, then (letters, caseSensitive 0) the
// other case. Returns how many.
int BytesAt(std::size_t p, unsigned char tries[2]) {
  tries[0] = static_cast<unsigned char>(lookupWord[p]);
  tries[1] = caseSensitive ? tries[0] : OtherCaseByte(tries[0]);
  return tries[1] == tries[0] ? 1 : 2;
}

// 1 when bytes p.. of lookupWord can be spelled from the node at base, ending a word; 0 when
// not; -1 when the budget ran out first.
int WalkWord(std::uint32_t base, std::size_t p) {
  if (--visitsLeft < 0) return -1;
  unsigned char tries[2];
  const int tryCount = BytesAt(p, tries);
  for (int t = 0; t < tryCount; ++t) {
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, tries[t]);
    if (cell == 0) continue;
    if (p + 1 == lookupLength) {
      if (CellEndsWord(cell)) return 1;
    } else if (const int found = WalkWord(CellChild(cell), p + 1); found != 0) {
      return found;
    }
  }
  return 0;
}

// Steps every node of reachedNodes on the bytes of position p into nextNodes, each once.
// Returns 1 when p is the last position and one of its cells ends a word.
int StepNodes(std::size_t p) {
  unsigned char tries[2];
  const int tryCount = BytesAt(p, tries);
  const bool last = p + 1 == lookupLength;
  nextNodes.clear();
  for (const std::uint32_t base : reachedNodes) {
    for (int t = 0; t < tryCount; ++t) {
      const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, tries[t]);
      if (cell == 0) continue;
      if (last && CellEndsWord(cell)) return 1;
      if (!last && CellChild(cell) != NO_NODE) nextNodes.push_back(CellChild(cell));
    }
  }
  std::sort(nextNodes.begin(), nextNodes.end());
  nextNodes.erase(std::unique(nextNodes.begin(), nextNodes.end()), nextNodes.end());
  return 0;
}

int WalkNodeSets() {
  reachedNodes.assign(1, dictionary.rootBase);
  for (std::size_t p = 0; p < lookupLength; ++p) {
    if (StepNodes(p)) return 1;
    if (nextNodes.empty()) return 0;
    reachedNodes.swap(nextNodes);
  }
  return 0;
}

}  // namespace

int WordExists(const char* word) {
  lookupWord = word;
  lookupLength = std::strlen(word);
  if (lookupLength == 0 || lookupLength > 256) return 0;
  visitsLeft = kVisitsPerByte * static_cast<long>(lookupLength);
  const int found = WalkWord(dictionary.rootBase, 0);
  return found >= 0 ? found : WalkNodeSets();
}

}  // namespace velk
