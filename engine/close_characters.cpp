// Close spellings in a UTF-8 dictionary: the walk of close_spellings.cpp with characters for
// bytes. Each step takes one character of the trie (one to four cells) or skips one character
// of the query, so that an edit inserts, deletes or replaces a whole character.
#include <cstdint>
#include <vector>

#include "engine/cell.h"
#include "engine/character_searches.h"
#include "engine/character_transitions.h"
#include "engine/delivery.h"
#include "engine/transition_source.h"
#include "platform/unicode_case.h"

namespace velk {
namespace {

enum LastEdit { EditMatch, EditDeletion, EditInsertion, EditSubstitution };

// A character of the query and the dictionary's characters that match it.
struct QueryCharacter {
  char32_t folded;                // the character, in lower case unless case matters
  int formCount;                  // how many forms
  char32_t forms[kMaxCaseForms];  // the characters it matches
  Utf8Form utf8[kMaxCaseForms];   // the same, as UTF-8
};

class CloseCharactersSearch {
 public:
  CloseCharactersSearch(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                        const CloseSpellingsReach& reach, ResultSink& sink, std::stop_token stop)
      : image_(ImageOf(dictionary)),
        transitions_(dictionary),
        maxDistance_(reach.maxDistance),
        swaps_(reach.swapIsOneEdit),
        appends_(reach.insertAfterEnd),
        delivery_(sink, std::move(stop)) {
    const bool exact = mode == CaseMode::kExactCase;
    for (std::size_t i = 0; i < query.size();) {
      const std::size_t start = i;
      char32_t u = DecodeUtf8(query, i);
      // A malformed byte matches nothing: no dictionary holds one.
      if (u == kMalformedUtf8) u = static_cast<unsigned char>(query[start]) | 0xFFFF0000u;
      QueryCharacter& q = query_[queryLength_++];
      const bool oneForm = exact || u > 0x10FFFF;
      q.folded = exact ? u : PairedLowerCase(u);
      q.formCount = oneForm ? 1 : CaseForms(u, q.forms);
      if (oneForm) q.forms[0] = u;
      for (int k = 0; k < q.formCount; ++k) {
        q.utf8[k] = q.forms[k] > 0x10FFFF ? Utf8Form{} : EncodeUtf8(q.forms[k]);
      }
    }
  }

  void Run() { Walk(image_.rootBase, EditMatch, 0, 0, false, 0); }

 private:
  bool Matches(char32_t d, int queryPos) const {
    const QueryCharacter& q = query_[queryPos];
    for (int k = 0; k < q.formCount; ++k) {
      if (q.forms[k] == d) return true;
    }
    return false;
  }

  // Calls take(step) for each character of the node at base that matches query character
  // queryPos.
  template <typename Take>
  void ForEachMatch(std::uint32_t base, int queryPos, Take take) const {
    const QueryCharacter& q = query_[queryPos];
    for (int k = 0; k < q.formCount; ++k) {
      if (q.utf8[k].length == 0) continue;
      const Cell cell = CharacterTransition(image_, base, q.utf8[k]);
      if (cell != 0) take(CharacterStep{q.utf8[k], q.forms[k], cell});
    }
  }

  bool HasMatch(std::uint32_t base, int queryPos) const {
    bool found = false;
    ForEachMatch(base, queryPos, [&](const CharacterStep&) { found = true; });
    return found;
  }

  bool LimitVisitCanAdd(Cell cell, int queryPos) const {
    const std::uint32_t child = CellChild(cell);
    if (queryPos == queryLength_) return CellEndsWord(cell) || child == kNoNode;
    return child != kNoNode && HasMatch(child, queryPos);
  }

  void Report(int queryPos, int candidateLength, int cost) {
    const int distance = cost + queryLength_ - queryPos;
    if (distance > maxDistance_) return;
    delivery_.Deliver(std::string_view(candidate_, candidateLength), distance);
  }

  void Take(const CharacterStep& step, LastEdit edit, int queryPos, int candidateLength, int cost) {
    if (candidateLength + step.form.length > kMaxWordBytes) return;
    if (cost == maxDistance_ && !LimitVisitCanAdd(step.cell, queryPos)) return;
    for (int k = 0; k < step.form.length; ++k) candidate_[candidateLength + k] = step.form.bytes[k];
    Walk(CellChild(step.cell), edit, queryPos, candidateLength + step.form.length,
         CellEndsWord(step.cell), cost);
  }

  template <typename Take>
  void ForEachCharacterOf(std::uint32_t base, Take take) {
    transitions_.TookEveryTransition();
    ForEachCharacter(image_, transitions_.labels(), base, take);
  }

  // The swap of query characters queryPos and queryPos + 1, unequal: a match of the next
  // character, then one of this.
  void Swap(std::uint32_t base, int queryPos, int candidateLength, int cost) {
    ForEachMatch(base, queryPos + 1, [&](const CharacterStep& first) {
      const std::uint32_t child = CellChild(first.cell);
      const int length = candidateLength + first.form.length;
      if (child == kNoNode || length >= kMaxWordBytes) return;
      for (int k = 0; k < first.form.length; ++k)
        candidate_[candidateLength + k] = first.form.bytes[k];
      ForEachMatch(child, queryPos, [&](const CharacterStep& second) {
        Take(second, EditSubstitution, queryPos + 2, length, cost + 1);
      });
    });
  }

  void EveryEdit(std::uint32_t base, LastEdit lastEdit, int queryPos, int candidateLength,
                 int cost) {
    // The node's characters, found once for the substitutions and the insertions, on a stack
    // of this search's own that the visits below grow and give back.
    const std::size_t first = steps_.size();
    ForEachCharacterOf(base, [&](const CharacterStep& step) { steps_.push_back(step); });
    const std::size_t end = steps_.size();
    for (std::size_t i = first; i < end; ++i) {
      const CharacterStep step = steps_[i];  // a copy: the stack may move as it grows
      const bool match = Matches(step.character, queryPos);
      Take(step, match ? EditMatch : EditSubstitution, queryPos + 1, candidateLength,
           match ? cost : cost + 1);
    }
    if (swaps_ && queryPos + 1 < queryLength_ &&
        query_[queryPos].folded != query_[queryPos + 1].folded) {
      Swap(base, queryPos, candidateLength, cost);
    }
    if (lastEdit != EditInsertion) {
      Walk(base, EditDeletion, queryPos + 1, candidateLength, false, cost + 1);
    }
    if (lastEdit != EditDeletion) {
      for (std::size_t i = first; i < end; ++i) {
        const CharacterStep step = steps_[i];
        Take(step, EditInsertion, queryPos, candidateLength, cost + 1);
      }
    }
    steps_.resize(first);
  }

  void Walk(std::uint32_t base, LastEdit lastEdit, int queryPos, int candidateLength, bool wordEnds,
            int cost) {
    if (delivery_.Stopped()) return;
    if (cost > maxDistance_) return;
    if (wordEnds || base == kNoNode) Report(queryPos, candidateLength, cost);
    if (base == kNoNode) return;
    if (queryPos >= queryLength_) {
      if (appends_ && cost < maxDistance_ && lastEdit != EditDeletion) {
        ForEachCharacterOf(base, [&](const CharacterStep& step) {
          Take(step, EditInsertion, queryLength_, candidateLength, cost + 1);
        });
      }
      return;
    }
    if (cost == maxDistance_) {
      ForEachMatch(base, queryPos, [&](const CharacterStep& step) {
        Take(step, EditMatch, queryPos + 1, candidateLength, cost);
      });
    } else {
      EveryEdit(base, lastEdit, queryPos, candidateLength, cost);
    }
  }

  const DictionaryImage& image_;
  TransitionSource transitions_;
  QueryCharacter query_[kMaxWordBytes];  // the query's characters
  int queryLength_ = 0;                  // how many
  int maxDistance_;                      // the most edits a word may be away
  bool swaps_;                           // a swap of neighbouring characters is one edit
  bool appends_;                         // characters may be inserted after the query's last
  char candidate_[kMaxWordBytes + 1];    // the path from the root to the visited node
  std::vector<CharacterStep> steps_;     // the characters of the nodes on the path
  Delivery delivery_;
};

}  // namespace

std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++count) DecodeUtf8(utf8, i);
  return count;
}

void FindCloseCharacters(const Dictionary& dictionary, std::string_view query, CaseMode mode,
                         const CloseSpellingsReach& reach, ResultSink& sink, std::stop_token stop) {
  CloseCharactersSearch(dictionary, query, mode, reach, sink, std::move(stop)).Run();
}

}  // namespace velk
