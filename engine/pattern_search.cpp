// Pattern search: a depth-first walk of the trie that carries the set of pattern positions
// reachable along the path, so each path is walked once however many stars the pattern has.
#include "engine/pattern_search.h"

#include <cstdint>

#include "engine/dictionary.h"
#include "engine/node_transitions.h"
#include "engine/pattern_automaton.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"

namespace velk {
namespace {

constexpr int kMaxWordBytes = 255;

char patternCandidate[kMaxWordBytes + 1];  // the path from the root to the visited node

void WalkPattern(std::uint32_t base, const PositionSet& reachable, int depth, bool endOfWord);

// Takes the transition on c, if the node has one and c leads on in the pattern.
void FollowByte(std::uint32_t base, unsigned c, const PositionSet& live, int depth) {
  const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, c);
  if (cell == 0) return;
  const PositionSet next = StepPositions(live, static_cast<unsigned char>(c));
  if (!next.Any()) return;
  patternCandidate[depth] = static_cast<char>(c);
  WalkPattern(CellChild(cell), next, depth + 1, CellEndsWord(cell));
}

// Visits the node at base, reached by the depth bytes of patternCandidate; reachable holds
// the pattern positions that those bytes can reach.
void WalkPattern(std::uint32_t base, const PositionSet& reachable, int depth, bool endOfWord) {
  if (stopRequested.load(std::memory_order_relaxed)) return;
  if (endOfWord && MatchesWhole(reachable)) {
    patternCandidate[depth] = '\0';
    AddSuggestion(patternCandidate, 0);
  }
  // Paths past 255 bytes are no words; stopping there ends the walk on looping files.
  if (base == NO_NODE || depth == kMaxWordBytes) return;
  const PositionSet live = LivePositions(reachable);
  if (!live.Any()) return;
  if (TakesAnyByte(live)) {
    unsigned char labels[255];
    const int labelCount = TransitionBytes(base, labels);
    for (int i = 0; i < labelCount; ++i) FollowByte(base, labels[i], live, depth);
  } else {
    LiteralBytes(live).ForEach([&](int c) { FollowByte(base, c, live, depth); });
  }
}

}  // namespace

void MatchPattern(const char* query) {
  if (dictionary.rootBase == NO_NODE) return;
  CompilePattern(query);
  WalkPattern(dictionary.rootBase, StartPositions(), 0, false);
}

}  // namespace velk
