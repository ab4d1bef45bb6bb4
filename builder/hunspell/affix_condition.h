// The condition of an affix rule: a short pattern that the end (suffix) or the start
// (prefix) of a word must match before the rule applies, as "[^aeiou]y" or ".".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk::hunspell {

class AffixCondition {
 public:
  // Reads a condition: letters stand for themselves, "." for any letter, "[abc]" for one of
  // them and "[^abc]" for any other. "." alone is no condition. Returns false on a "[" that
  // is never closed.
  static bool Parse(std::u32string_view text, AffixCondition* condition);

  // Whether the last (suffix) or first (prefix) letters of word match.
  bool MatchesEnd(std::u32string_view word) const;
  bool MatchesStart(std::u32string_view word) const;

  std::size_t Length() const { return positions_.size(); }

 private:
  struct Position {
    bool any = false;      // "."
    bool negated = false;  // "[^...]"
    std::u32string letters;
    bool Matches(char32_t c) const {
      return any || (letters.find(c) != std::u32string::npos) != negated;
    }
  };
  std::vector<Position> positions_;
};

}  // namespace velk::hunspell
