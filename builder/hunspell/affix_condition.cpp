/*
 * Turns a pattern into a row of positions and compares them letter by letter with one end of a
 * word. An empty row, as "." leaves, matches every word, even an empty one.
 */
#include "builder/hunspell/affix_condition.h"

namespace velk::hunspell {

bool AffixCondition::Parse(std::u32string_view text, AffixCondition* condition) {
  condition->positions_.clear();
  if (text == U".") return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    Position position;
    if (text[i] == U'.') {
      position.any = true;
    } else if (text[i] == U'[') {
      const std::size_t close = text.find(U']', i + 1);
      if (close == std::u32string_view::npos) return false;
      std::u32string_view inside = text.substr(i + 1, close - i - 1);
      if (!inside.empty() && inside.front() == U'^') {
        position.negated = true;
        inside.remove_prefix(1);
      }
      position.letters.assign(inside.begin(), inside.end());
      // Resumes after the bracket, so that a whole set takes up one position.
      i = close;
    } else {
      position.letters = text[i];
    }
    condition->positions_.push_back(std::move(position));
  }
  return true;
}

bool AffixCondition::MatchesEnd(std::u32string_view word) const {
  if (word.size() < positions_.size()) return false;
  // The positions line up with the last letters: "[^aeiou]y" on "happy" starts at 5 - 2 = 3 and
  // tests "p", then "y".
  const std::size_t offset = word.size() - positions_.size();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    if (!positions_[i].Matches(word[offset + i])) return false;
  }
  return true;
}

bool AffixCondition::MatchesStart(std::u32string_view word) const {
  if (word.size() < positions_.size()) return false;
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    if (!positions_[i].Matches(word[i])) return false;
  }
  return true;
}

}  // namespace velk::hunspell
