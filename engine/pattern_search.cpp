// Pattern search: a depth-first walk of the trie that carries the set of pattern positions
// reachable along the path, so each path is walked once however many stars the pattern has.
// The minimal word graph shares the ends of words, so one node is reached along many paths
// with the same positions live; a visit that found nothing there is remembered, and the
// node's other visits with those positions are skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bare_visits.h"
#include "engine/cell.h"
#include "engine/character_transitions.h"
#include "engine/check_rules.h"
#include "engine/delivery.h"
#include "engine/dictionary_labels.h"
#include "engine/greek_capitals.h"
#include "engine/node_transitions.h"
#include "engine/pattern_automaton.h"
#include "engine/transition_source.h"
#include "engine/words_below.h"
#include "velk/search.h"

namespace velk {
namespace {

// One search with position sets of kWords words.
template <int kWords>
class PatternWalk {
 public:
  template <typename Sink>
  PatternWalk(const Dictionary& dictionary, const PatternAutomaton& automaton, Sink& sink,
              std::stop_token stop)
      : image_(ImageOf(dictionary)),
        transitions_(dictionary),
        automaton_(automaton),
        delivery_(sink, std::move(stop)),
        wordsBelow_(dictionary, delivery_) {}

  void Run() {
    WalkPattern(image_.rootBase, automaton_.template StartPositions<kWords>(), 0, false);
  }

 private:
  using Positions = PositionSet<kWords>;

  // Takes the transition on c (its cell is cell) if c leads on in the pattern.
  void FollowByte(unsigned c, Cell cell, const Positions& live, int depth) {
    const Positions next =
        automaton_.template StepPositions<kWords>(live, static_cast<unsigned char>(c));
    if (!next.Any()) return;
    patternCandidate_[depth] = static_cast<char>(c);
    WalkPattern(CellChild(cell), next, depth + 1, CellEndsWord(cell));
  }

  // Every transition of the node that the live positions can take.
  void FollowBytes(std::uint32_t base, const Positions& live, int depth) {
    if (automaton_.template TakesAnyByte<kWords>(live)) {
      transitions_.TookEveryTransition();
      ForEachTransition(image_, transitions_.labels(), base,
                        [&](unsigned c, Cell cell) { FollowByte(c, cell, live, depth); });
    } else {
      // Only the forms of a letter that some cell has can be a transition.
      const ByteSet bytes =
          automaton_.template LiteralBytes<kWords>(live) & transitions_.labels().present;
      bytes.ForEach([&](int c) {
        const Cell cell = Transition(image_.cells, image_.cellCount, base, c);
        if (cell != 0) FollowByte(c, cell, live, depth);
      });
    }
  }

  // In a UTF-8 dictionary: takes the character of step if it leads on in the pattern.
  void FollowCharacter(const CharacterStep& step, const Positions& live, int depth) {
    if (depth + step.form.length > kMaxWordBytes) return;
    const Positions next = automaton_.template StepOnCharacter<kWords>(live, step.character);
    if (!next.Any()) return;
    for (int k = 0; k < step.form.length; ++k) patternCandidate_[depth + k] = step.form.bytes[k];
    WalkPattern(CellChild(step.cell), next, depth + step.form.length, CellEndsWord(step.cell));
  }

  // In a UTF-8 dictionary: every character of the node that the live positions can take.
  void FollowCharacters(std::uint32_t base, const Positions& live, int depth) {
    if (automaton_.template TakesAnyByte<kWords>(live)) {
      transitions_.TookEveryTransition();
      ForEachCharacter(image_, transitions_.labels(), base,
                       [&](const CharacterStep& step) { FollowCharacter(step, live, depth); });
      return;
    }
    // The literals' characters, kept on a stack of this search's own while the walk goes
    // deeper.
    const std::size_t first = literalStack_.size();
    literalStack_.resize(first + static_cast<std::size_t>(live.Count()) * kMaxCaseForms);
    const int count = automaton_.template LiteralCharacters<kWords>(live, &literalStack_[first]);
    for (int k = 0; k < count; ++k) {
      const char32_t u = literalStack_[first + k];
      if (u > 0x10FFFF) continue;  // a malformed byte of the pattern
      const Utf8Form form = EncodeUtf8(u);
      const Cell cell = CharacterTransition(image_, base, form);
      if (cell != 0) FollowCharacter(CharacterStep{form, u, cell}, live, depth);
    }
    literalStack_.resize(first);
  }

  // Visits the node at base, reached by the depth bytes of patternCandidate_; reachable holds
  // the pattern positions that those bytes can reach.
  void WalkPattern(std::uint32_t base, const Positions& reachable, int depth, bool endOfWord) {
    if (delivery_.Stopped()) return;
    if (endOfWord && automaton_.template MatchesWhole<kWords>(reachable)) {
      delivery_.Deliver(std::string_view(patternCandidate_, depth), 0);
    }
    // Paths past 255 bytes are no words; stopping there ends the walk on looping files.
    if (base == kNoNode || depth == kMaxWordBytes) return;
    const Positions live = automaton_.template LivePositions<kWords>(reachable);
    if (automaton_.template MatchesAnyRest<kWords>(live)) {
      // No step can fail: every word below matches, and the listing's walk is the quicker.
      wordsBelow_.Deliver(base, patternCandidate_, depth);
      return;
    }
    if (!live.Any() || bareVisits_.Known(base, live, depth)) return;
    const std::uint64_t deliveredBefore = delivery_.Delivered();
    if (automaton_.byCharacter()) {
      FollowCharacters(base, live, depth);
    } else {
      FollowBytes(base, live, depth);
    }
    // A stopped visit may have missed words: it proves nothing.
    if (delivery_.Delivered() == deliveredBefore && !delivery_.Stopped()) {
      bareVisits_.Remember(base, live, depth);
    }
  }

  const DictionaryImage& image_;
  TransitionSource transitions_;
  const PatternAutomaton& automaton_;
  Delivery delivery_;
  WordsBelow wordsBelow_;  // the listing's walk, for where the rest of the pattern is stars
  char patternCandidate_[kMaxWordBytes];  // the path from the root to the visited node
  BareVisits<kWords> bareVisits_;         // what this search has learnt: visits found bare
  std::vector<char32_t> literalStack_;    // by character: the literals' forms at each depth
};

template <int kWords, typename Sink>
void Walk(const Dictionary& dictionary, const PatternAutomaton& automaton, Sink& sink,
          std::stop_token stop) {
  // The walk's cache takes about 64 KB: on the heap, not on the caller's stack.
  auto walk = std::make_unique<PatternWalk<kWords>>(dictionary, automaton, sink, std::move(stop));
  walk->Run();
}

template <typename Sink>
void Match(const Dictionary& dictionary, std::string_view pattern, CaseMode mode, Sink& sink,
           std::stop_token stop) {
  if (ImageOf(dictionary).rootBase == kNoNode) return;
  // The pattern as a lookup takes a word: ICONV and IGNORE of a dictionary made from hunspell's.
  std::string prepared;
  pattern = CheckRulesOf(dictionary).PreparedQuery(pattern, &prepared);
  const CodePage& page = dictionary.codePage();
  const bool greek =
      SearchesGreekCapitals(page, dictionary.languageTag(), pattern, mode == CaseMode::kEitherCase);
  const auto automaton = std::make_unique<PatternAutomaton>(pattern, mode, page, greek);
  switch (automaton->PositionWords()) {
    case 1:
      return Walk<1>(dictionary, *automaton, sink, std::move(stop));
    case 2:
      return Walk<2>(dictionary, *automaton, sink, std::move(stop));
    case 4:
      return Walk<4>(dictionary, *automaton, sink, std::move(stop));
    default:
      return Walk<8>(dictionary, *automaton, sink, std::move(stop));
  }
}

}  // namespace

void MatchPattern(const Dictionary& dictionary, std::string_view pattern, CaseMode mode,
                  ResultSink& sink, std::stop_token stop) {
  Match(dictionary, pattern, mode, sink, std::move(stop));
}

void MatchPatternInBlocks(const Dictionary& dictionary, std::string_view pattern, CaseMode mode,
                          BlockSink& sink, std::stop_token stop) {
  Match(dictionary, pattern, mode, sink, std::move(stop));
}

}  // namespace velk
