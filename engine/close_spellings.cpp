// Close spellings: a depth-first walk of the trie that uses up the query one byte at a time,
// each step a match (cost 0), a substitution, a deletion or an insertion (cost 1 each),
// giving a path up once its cost passes the limit.
#include "engine/close_spellings.h"

#include <cstdint>
#include <cstring>

#include "engine/dictionary.h"
#include "engine/dictionary_labels.h"
#include "engine/node_transitions.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"
#include "platform/code_page.h"

namespace velk {
namespace {

constexpr int kMaxWordBytes = 255;

// The step that led to a visit. A deletion never directly follows an insertion, nor an
// insertion a deletion: one substitution does the same for less.
enum LastEdit { EditMatch, EditDeletion, EditInsertion, EditSubstitution };

const unsigned char* closeQuery;         // the caller's query, unchanged during the search
int closeQueryLength;                    // its length in bytes
int maxDistance;                         // 1 below 7 query bytes, else 2
char closeCandidate[kMaxWordBytes + 1];  // the path from the root to the visited node

// The matching rule: bytes match when their folded bytes are equal (the byte itself, or its
// lower case when caseSensitive is 0). bytesByFold lists the dictionary's labels grouped by
// folded byte, ascending within a group (other bytes label no transition, so a match on them
// is never probed); the group of f starts at foldStart[f], ends at f + 1's.
unsigned char foldedByte[256];
unsigned char bytesByFold[255];
int foldStart[257];

void PrepareMatchingRule() {
  const DictionaryLabels& labels = LoadedDictionaryLabels();
  std::memset(foldStart, 0, sizeof foldStart);
  for (int b = 0; b < 256; ++b) {
    foldedByte[b] = caseSensitive ? b : ToLowerByte(static_cast<unsigned char>(b));
    if (labels.present.Has(b)) ++foldStart[foldedByte[b] + 1];
  }
  for (int f = 0; f < 256; ++f) foldStart[f + 1] += foldStart[f];
  int filled[256];
  std::memcpy(filled, foldStart, sizeof filled);
  for (int i = 0; i < labels.count; ++i) {
    const unsigned char b = labels.bytes[i];
    bytesByFold[filled[foldedByte[b]]++] = b;
  }
}

// Whether the node at base has a transition on a byte that matches query byte queryPos.
bool HasMatch(std::uint32_t base, int queryPos) {
  const int fold = foldedByte[closeQuery[queryPos]];
  for (int i = foldStart[fold]; i < foldStart[fold + 1]; ++i) {
    if (Transition(dictionary.cells, dictionary.cellCount, base, bytesByFold[i]) != 0) return true;
  }
  return false;
}

// Whether a visit at the limit, reached through cell with queryPos query bytes used, can add
// anything: the word that the cell ends, once the whole query is used, or a match further on.
// Most cannot, and testing here spares them the visit.
bool LimitVisitCanAdd(Cell cell, int queryPos) {
  const std::uint32_t child = CellChild(cell);
  if (queryPos == closeQueryLength) return CellEndsWord(cell) || child == NO_NODE;
  return child != NO_NODE && HasMatch(child, queryPos);
}

void WalkCloseSpellings(std::uint32_t nodeBase, LastEdit lastEdit, int queryPos,
                        int candidateLength, bool wordEnds, int cost);

// Adds the candidate, paying the query bytes not yet used as deletions, if within the limit.
void Report(int queryPos, int candidateLength, int cost) {
  const int distance = cost + closeQueryLength - queryPos;
  if (distance > maxDistance) return;
  closeCandidate[candidateLength] = '\0';
  AddSuggestion(closeCandidate, distance);
}

// Takes the transition on c (its cell is cell): c joins the candidate and the child is visited.
void Take(unsigned c, Cell cell, LastEdit edit, int queryPos, int candidateLength, int cost) {
  if (cost == maxDistance && !LimitVisitCanAdd(cell, queryPos)) return;
  closeCandidate[candidateLength] = static_cast<char>(c);
  WalkCloseSpellings(CellChild(cell), edit, queryPos, candidateLength + 1, CellEndsWord(cell),
                     cost);
}

// At the limit only matches can lead to a word: probe just the bytes that match q.
void MatchesOnly(std::uint32_t nodeBase, int queryPos, int candidateLength, int cost) {
  if (candidateLength == kMaxWordBytes) return;
  const int fold = foldedByte[closeQuery[queryPos]];
  for (int i = foldStart[fold]; i < foldStart[fold + 1]; ++i) {
    const unsigned c = bytesByFold[i];
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, nodeBase, c);
    if (cell != 0) Take(c, cell, EditMatch, queryPos + 1, candidateLength, cost);
  }
}

// Below the limit: matches and substitutions, the deletion, then insertions, in this order.
void EveryEdit(std::uint32_t nodeBase, LastEdit lastEdit, int queryPos, int candidateLength,
               int cost) {
  // No transition past the 255th candidate byte, so a looping file cannot overrun it.
  unsigned char labels[255];
  const int labelCount = candidateLength < kMaxWordBytes ? TransitionBytes(nodeBase, labels) : 0;
  const int fold = foldedByte[closeQuery[queryPos]];
  for (int i = 0; i < labelCount; ++i) {
    const unsigned c = labels[i];
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, nodeBase, c);
    if (foldedByte[c] == fold) {
      Take(c, cell, EditMatch, queryPos + 1, candidateLength, cost);
    } else {
      Take(c, cell, EditSubstitution, queryPos + 1, candidateLength, cost + 1);
    }
  }
  if (lastEdit != EditInsertion) {
    WalkCloseSpellings(nodeBase, EditDeletion, queryPos + 1, candidateLength, false, cost + 1);
  }
  if (lastEdit == EditDeletion) return;
  for (int i = 0; i < labelCount; ++i) {
    const unsigned c = labels[i];
    const Cell cell = Transition(dictionary.cells, dictionary.cellCount, nodeBase, c);
    Take(c, cell, EditInsertion, queryPos, candidateLength, cost + 1);
  }
}

// One visit: the node at nodeBase, reached with queryPos query bytes used, the candidate's
// first candidateLength bytes spelled, at this cost; wordEnds when the cell taken ends a word.
void WalkCloseSpellings(std::uint32_t nodeBase, LastEdit lastEdit, int queryPos,
                        int candidateLength, bool wordEnds, int cost) {
  if (stopRequested.load(std::memory_order_relaxed)) return;
  if (cost > maxDistance) return;
  // A childless cell ends a word here even without END_OF_WORD.
  if (wordEnds || nodeBase == NO_NODE) Report(queryPos, candidateLength, cost);
  // No byte is inserted after the end of the query.
  if (nodeBase == NO_NODE || queryPos >= closeQueryLength) return;
  // Any step but a match would pass the limit; its visit would add nothing.
  if (cost == maxDistance) {
    MatchesOnly(nodeBase, queryPos, candidateLength, cost);
  } else {
    EveryEdit(nodeBase, lastEdit, queryPos, candidateLength, cost);
  }
}

}  // namespace

void FindCloseSpellings(const char* query) {
  closeQuery = reinterpret_cast<const unsigned char*>(query);
  closeQueryLength = static_cast<int>(std::strlen(query));
  maxDistance = closeQueryLength < 7 ? 1 : 2;
  if (dictionary.rootBase == NO_NODE) return;
  PrepareMatchingRule();
  WalkCloseSpellings(dictionary.rootBase, EditMatch, 0, 0, false, 0);
}

}  // namespace velk
