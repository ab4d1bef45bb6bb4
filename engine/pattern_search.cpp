// Pattern search: a depth-first walk of the trie that carries the set of pattern positions
// reachable along the path, so each path is walked once however many stars the pattern has.
// The minimal word graph shares the ends of words, so one node is reached along many paths
// with the same positions live; a visit that found nothing there is remembered, and the
// node's other visits with those positions are skipped.
#include "engine/pattern_search.h"

#include <cstdint>

#include "engine/bare_visits.h"
#include "engine/dictionary.h"
#include "engine/dictionary_labels.h"
#include "engine/node_transition_cache.h"
#include "engine/node_transitions.h"
#include "engine/pattern_automaton.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"

namespace velk {
namespace {

constexpr int kMaxWordBytes = 255;

char patternCandidate[kMaxWordBytes + 1];  // the path from the root to the visited node
unsigned wordsReported;                    // the words this search has added so far

// What this search has learnt: visits found bare, and the transitions of busy nodes.
template <int kWords>
BareVisits<kWords>& BareVisitsOfWidth() {
  static BareVisits<kWords> visits;
  return visits;
}
NodeTransitionCache transitionCache;

template <int kWords>
void WalkPattern(std::uint32_t base, const PositionSet<kWords>& reachable, int depth,
                 bool endOfWord);

// Takes the transition on c, if the node has one and c leads on in the pattern.
template <int kWords>
void FollowByte(std::uint32_t base, unsigned c, const PositionSet<kWords>& live, int depth) {
  const Cell cell = Transition(dictionary.cells, dictionary.cellCount, base, c);
  if (cell == 0) return;
  const PositionSet<kWords> next = StepPositions<kWords>(live, static_cast<unsigned char>(c));
  if (!next.Any()) return;
  patternCandidate[depth] = static_cast<char>(c);
  WalkPattern<kWords>(CellChild(cell), next, depth + 1, CellEndsWord(cell));
}

// Every transition of the node that the live positions can take.
template <int kWords>
void FollowBytes(std::uint32_t base, const PositionSet<kWords>& live, int depth) {
  if (TakesAnyByte<kWords>(live)) {
    if (const FewTransitionBytes* cached = transitionCache.Find(base)) {
      // A copy: the walk below may take the cache's slot for another node.
      const FewTransitionBytes few = *cached;
      for (int i = 0; i < few.count; ++i) FollowByte<kWords>(base, few.bytes[i], live, depth);
      return;
    }
    unsigned char labels[255];
    const int labelCount = TransitionBytes(base, labels);
    for (int i = 0; i < labelCount; ++i) FollowByte<kWords>(base, labels[i], live, depth);
  } else {
    // Only the forms of a letter that some cell has can be a transition.
    const ByteSet bytes = LiteralBytes<kWords>(live) & LoadedDictionaryLabels().present;
    bytes.ForEach([&](int c) { FollowByte<kWords>(base, c, live, depth); });
  }
}

// Visits the node at base, reached by the depth bytes of patternCandidate; reachable holds
// the pattern positions that those bytes can reach.
template <int kWords>
void WalkPattern(std::uint32_t base, const PositionSet<kWords>& reachable, int depth,
                 bool endOfWord) {
  if (stopRequested.load(std::memory_order_relaxed)) return;
  if (endOfWord && MatchesWhole<kWords>(reachable)) {
    patternCandidate[depth] = '\0';
    AddSuggestion(patternCandidate, 0);
    ++wordsReported;
  }
  // Paths past 255 bytes are no words; stopping there ends the walk on looping files.
  if (base == NO_NODE || depth == kMaxWordBytes) return;
  const PositionSet<kWords> live = LivePositions<kWords>(reachable);
  BareVisits<kWords>& bare = BareVisitsOfWidth<kWords>();
  if (!live.Any() || bare.Known(base, live, depth)) return;
  const unsigned reportedBefore = wordsReported;
  FollowBytes<kWords>(base, live, depth);
  // A stopped visit may have missed words: it proves nothing.
  if (wordsReported == reportedBefore && !stopRequested.load(std::memory_order_relaxed)) {
    bare.Remember(base, live, depth);
  }
}

template <int kWords>
void WalkFromRoot() {
  BareVisitsOfWidth<kWords>().NewSearch();
  transitionCache.NewSearch();
  WalkPattern<kWords>(dictionary.rootBase, StartPositions<kWords>(), 0, false);
}

}  // namespace

void MatchPattern(const char* query) {
  if (dictionary.rootBase == NO_NODE) return;
  CompilePattern(query);
  switch (PositionWords()) {
    case 1:
      return WalkFromRoot<1>();
    case 2:
      return WalkFromRoot<2>();
    case 4:
      return WalkFromRoot<4>();
    default:
      return WalkFromRoot<8>();
  }
}

}  // namespace velk
