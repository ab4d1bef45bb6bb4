// Close spellings: a depth-first walk of the trie that uses up the query one byte at a time,
// each step a match (cost 0), a substitution, a deletion or an insertion (cost 1 each), and
// when asked a swap of two neighbouring bytes (cost 1) and insertions after the query's end,
// giving a path up once its cost passes
// the limit.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/cell.h"
#include "engine/character_searches.h"
#include "engine/check_rules.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/greek_capitals.h"
#include "engine/node_transitions.h"
#include "engine/transition_source.h"
#include "velk/search.h"

namespace velk {
namespace {

// The step that led to a visit. A deletion never directly follows an insertion, nor an
// insertion a deletion: one substitution does the same for less.
enum LastEdit { EditMatch, EditDeletion, EditInsertion, EditSubstitution };

// One search: its fixed inputs, the matching rule and the candidate being spelled.
class CloseSpellingsSearch {
 public:
  CloseSpellingsSearch(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                       const CloseSpellingsReach& reach, ResultSink& sink, std::stop_token stop)
      : dictionary_(dictionary),
        image_(ImageOf(dictionary)),
        transitions_(dictionary),
        closeQuery_(reinterpret_cast<const unsigned char*>(query.data())),
        closeQueryLength_(static_cast<int>(query.size())),
        maxDistance_(reach.maxDistance),
        swaps_(reach.swapIsOneEdit),
        appends_(reach.insertAfterEnd),
        delivery_(sink, std::move(stop)) {
    PrepareMatchingRule(query, mode);
  }

  void Run() { WalkCloseSpellings(image_.rootBase, EditMatch, 0, 0, false, 0); }

 private:
  Cell TransitionOn(std::uint32_t base, unsigned c) const {
    return Transition(image_.cells, image_.cellCount, base, c);
  }

  // The matching rule: bytes match when their folded bytes are equal (the byte itself, or its
  // lower case in either-case mode, without a Greek accent for a query in Greek capitals).
  // bytesByFold_ lists the dictionary's labels grouped by folded byte, ascending within a group
  // (other bytes label no transition, so a match on them is never probed); the group of f starts at
  // foldStart_[f], ends at f + 1's.
  void PrepareMatchingRule(std::string_view query, CaseMode mode) {
    const CodePage& codePage = dictionary_.codePage();
    std::memset(foldStart_, 0, sizeof foldStart_);
    // A query in Greek capitals also matches the accents and the final sigma it leaves out.
    std::array<unsigned char, 256> bases;
    for (int b = 0; b < 256; ++b) bases[b] = static_cast<unsigned char>(b);
    if (SearchesGreekCapitals(codePage, dictionary_.languageTag(), query,
                              mode == CaseMode::kEitherCase)) {
      bases = GreekCapitalBases(codePage);
    }
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      foldedByte_[b] = mode == CaseMode::kExactCase ? byte : bases[codePage.ToLower(byte)];
      if (transitions_.labels().present.Has(b)) ++foldStart_[foldedByte_[b] + 1];
    }
    for (int f = 0; f < 256; ++f) foldStart_[f + 1] += foldStart_[f];
    int filled[256];
    std::memcpy(filled, foldStart_, sizeof filled);
    const DictionaryLabels& labels = transitions_.labels();
    for (int i = 0; i < labels.count; ++i) {
      const unsigned char b = labels.bytes[i];
      bytesByFold_[filled[foldedByte_[b]]++] = b;
    }
  }

  // Whether the node at base has a transition on a byte that matches query byte queryPos.
  bool HasMatch(std::uint32_t base, int queryPos) const {
    const int fold = foldedByte_[closeQuery_[queryPos]];
    for (int i = foldStart_[fold]; i < foldStart_[fold + 1]; ++i) {
      if (TransitionOn(base, bytesByFold_[i]) != 0) return true;
    }
    return false;
  }

  // Whether a visit at the limit, reached through cell with queryPos query bytes used, can
  // add anything: the word that the cell ends, once the whole query is used, or a match
  // further on. Most cannot, and testing here spares them the visit.
  bool LimitVisitCanAdd(Cell cell, int queryPos) const {
    const std::uint32_t child = CellChild(cell);
    if (queryPos == closeQueryLength_) return CellEndsWord(cell) || child == kNoNode;
    return child != kNoNode && HasMatch(child, queryPos);
  }

  // Adds the candidate, paying the query bytes not yet used as deletions, if within the limit.
  void Report(int queryPos, int candidateLength, int cost) {
    const int distance = cost + closeQueryLength_ - queryPos;
    if (distance > maxDistance_) return;
    delivery_.Deliver(std::string_view(closeCandidate_, candidateLength), distance);
  }

  // Takes the transition on c (its cell is cell): c joins the candidate and the child is
  // visited.
  void Take(unsigned c, Cell cell, LastEdit edit, int queryPos, int candidateLength, int cost) {
    if (cost == maxDistance_ && !LimitVisitCanAdd(cell, queryPos)) return;
    closeCandidate_[candidateLength] = static_cast<char>(c);
    WalkCloseSpellings(CellChild(cell), edit, queryPos, candidateLength + 1, CellEndsWord(cell),
                       cost);
  }

  // At the limit only matches can lead to a word: probe just the bytes that match the query's.
  void MatchesOnly(std::uint32_t nodeBase, int queryPos, int candidateLength, int cost) {
    if (candidateLength == kMaxWordBytes) return;
    const int fold = foldedByte_[closeQuery_[queryPos]];
    for (int i = foldStart_[fold]; i < foldStart_[fold + 1]; ++i) {
      const unsigned c = bytesByFold_[i];
      const Cell cell = TransitionOn(nodeBase, c);
      if (cell != 0) Take(c, cell, EditMatch, queryPos + 1, candidateLength, cost);
    }
  }

  // The swap of query bytes queryPos and queryPos + 1 (unequal, the next one's matches already
  // found by the caller as byte c with cell): a match of queryPos's byte must follow c.
  void Swap(unsigned c, Cell cell, int queryPos, int candidateLength, int cost) {
    const std::uint32_t child = CellChild(cell);
    if (child == kNoNode || candidateLength + 2 > kMaxWordBytes) return;
    closeCandidate_[candidateLength] = static_cast<char>(c);
    const int fold = foldedByte_[closeQuery_[queryPos]];
    for (int i = foldStart_[fold]; i < foldStart_[fold + 1]; ++i) {
      const unsigned d = bytesByFold_[i];
      const Cell next = TransitionOn(child, d);
      if (next != 0) Take(d, next, EditSubstitution, queryPos + 2, candidateLength + 1, cost + 1);
    }
  }

  // Below the limit with the whole query used: each byte of the node, inserted.
  void Append(std::uint32_t nodeBase, int candidateLength, int cost) {
    if (candidateLength == kMaxWordBytes) return;
    transitions_.TookEveryTransition();
    ForEachTransition(image_, transitions_.labels(), nodeBase, [&](unsigned c, Cell cell) {
      Take(c, cell, EditInsertion, closeQueryLength_, candidateLength, cost + 1);
    });
  }

  // Below the limit: matches and substitutions, swaps, the deletion, then insertions, in this
  // order.
  void EveryEdit(std::uint32_t nodeBase, LastEdit lastEdit, int queryPos, int candidateLength,
                 int cost) {
    // No transition past the 255th candidate byte, so a looping file cannot overrun it.
    unsigned char bytes[255];
    Cell cells[255];
    int count = 0;
    if (candidateLength < kMaxWordBytes) {
      transitions_.TookEveryTransition();
      ForEachTransition(image_, transitions_.labels(), nodeBase, [&](unsigned c, Cell cell) {
        bytes[count] = static_cast<unsigned char>(c);
        cells[count++] = cell;
      });
    }
    const int fold = foldedByte_[closeQuery_[queryPos]];
    for (int i = 0; i < count; ++i) {
      const unsigned c = bytes[i];
      if (foldedByte_[c] == fold) {
        Take(c, cells[i], EditMatch, queryPos + 1, candidateLength, cost);
      } else {
        Take(c, cells[i], EditSubstitution, queryPos + 1, candidateLength, cost + 1);
      }
    }
    if (swaps_ && queryPos + 1 < closeQueryLength_) {
      const int nextFold = foldedByte_[closeQuery_[queryPos + 1]];
      for (int i = 0; nextFold != fold && i < count; ++i) {
        if (foldedByte_[bytes[i]] == nextFold)
          Swap(bytes[i], cells[i], queryPos, candidateLength, cost);
      }
    }
    if (lastEdit != EditInsertion) {
      WalkCloseSpellings(nodeBase, EditDeletion, queryPos + 1, candidateLength, false, cost + 1);
    }
    if (lastEdit == EditDeletion) return;
    for (int i = 0; i < count; ++i) {
      Take(bytes[i], cells[i], EditInsertion, queryPos, candidateLength, cost + 1);
    }
  }

  // One visit: the node at nodeBase, reached with queryPos query bytes used, the candidate's
  // first candidateLength bytes spelled, at this cost; wordEnds when the cell taken ends a
  // word.
  void WalkCloseSpellings(std::uint32_t nodeBase, LastEdit lastEdit, int queryPos,
                          int candidateLength, bool wordEnds, int cost) {
    if (delivery_.Stopped()) return;
    if (cost > maxDistance_) return;
    // A childless cell ends a word here even without kEndOfWord.
    if (wordEnds || nodeBase == kNoNode) Report(queryPos, candidateLength, cost);
    if (nodeBase == kNoNode) return;
    // Bytes are inserted after the end of the query only when asked.
    if (queryPos >= closeQueryLength_) {
      if (appends_ && cost < maxDistance_ && lastEdit != EditDeletion) {
        Append(nodeBase, candidateLength, cost);
      }
      return;
    }
    // Any step but a match would pass the limit; its visit would add nothing.
    if (cost == maxDistance_) {
      MatchesOnly(nodeBase, queryPos, candidateLength, cost);
    } else {
      EveryEdit(nodeBase, lastEdit, queryPos, candidateLength, cost);
    }
  }

  const Dictionary& dictionary_;
  const DictionaryImage& image_;
  TransitionSource transitions_;            // before the matching rule, which reads its labels
  const unsigned char* closeQuery_;         // the caller's query, unchanged during the search
  int closeQueryLength_;                    // its length in bytes
  int maxDistance_;                         // the most edits a word may be away
  bool swaps_;                              // a swap of neighbouring bytes is one edit
  bool appends_;                            // bytes may be inserted after the query's last
  char closeCandidate_[kMaxWordBytes + 1];  // the path from the root to the visited node
  unsigned char foldedByte_[256];           // the matching rule, see PrepareMatchingRule
  unsigned char bytesByFold_[255];
  int foldStart_[257];
  Delivery delivery_;
};

// query: as a lookup takes it.
void SearchPrepared(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                    const CloseSpellingsReach& reach, ResultSink& sink, std::stop_token stop) {
  if (ImageOf(dictionary).rootBase == kNoNode || query.size() > kMaxWordBytes) return;
  if (reach.maxDistance < 0 || reach.maxDistance > kMaxReachDistance) return;
  if (dictionary.codePage().isUtf8()) {
    return FindCloseCharacters(dictionary, query, mode, reach, sink, std::move(stop));
  }
  CloseSpellingsSearch(dictionary, query, mode, reach, sink, std::move(stop)).Run();
}

}  // namespace

// The query is taken as a lookup takes it: ICONV and IGNORE of a dictionary made from
// hunspell's apply.
void FindCloseSpellingsWithin(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                              const CloseSpellingsReach& reach, ResultSink& sink,
                              std::stop_token stop) {
  std::string prepared;
  query = CheckRulesOf(dictionary).PreparedQuery(query, &prepared);
  SearchPrepared(dictionary, query, mode, reach, sink, std::move(stop));
}

void FindCloseSpellings(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                        ResultSink& sink, std::stop_token stop) {
  std::string prepared;
  query = CheckRulesOf(dictionary).PreparedQuery(query, &prepared);
  // The length rule counts characters.
  const std::size_t length = dictionary.codePage().isUtf8() ? CharacterCount(query) : query.size();
  const CloseSpellingsReach reach{length < 7 ? 1 : 2, false, false};
  SearchPrepared(dictionary, query, mode, reach, sink, std::move(stop));
}

}  // namespace velk
