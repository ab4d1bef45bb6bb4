// The words of running text as a writer means them. Unicode's word boundaries (ICU's word
// break iterator) find the words: letters of any script with their combining marks, and
// apostrophes between letters (don't, rock’n’roll, мʼяч). On top of them:
// - words joined by hyphens are one hyphenated word (sef-contained, state-of-the-art);
// - a token that holds a digit or an underscore (GPLv3, SIGUSR1, x86_64, UTF-8) is a name
//   or a number, not a word: it is skipped whole, never cut;
// - URLs (scheme://..., www....) and e-mail addresses are skipped;
// - a full stop between letters ends a word (e.g, ls.c give e, g, ls, c).
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace velk::cli {

struct TextWord {
  std::string_view text;  // a piece of the line, as written (not normalised)
  std::size_t offset;     // characters (code points) before it in the line
  std::size_t column;     // its display column, as the GNU Coding Standards count them
};

// The display column after text that starts at column (1-based): a tab to the next tab stop
// (every 8), a wide character 2, a combining mark 0, any other character 1.
std::size_t ColumnAfter(std::string_view text, std::size_t column);

// The number of characters (code points) of UTF-8 text; a malformed byte counts as one.
std::size_t CharacterCount(std::string_view text);

class TextWords {
 public:
  // places: whether the words' offsets and columns are wanted (they take a look at every
  // character); without, they are those of the line's start.
  explicit TextWords(bool places);
  ~TextWords();
  TextWords(const TextWords&) = delete;
  TextWords& operator=(const TextWords&) = delete;

  // Starts a new line: offsets and columns count from its start.
  void StartLine();
  // The words of piece, the next part of the current line, in order, into *words. A line
  // comes in several pieces only when it is very long; each piece ends at a blank (or is
  // longer than any word), so no word spans two. Malformed UTF-8 ends a word.
  void Split(std::string_view piece, std::vector<TextWord>* words);

 private:
  struct Iterator;
  std::unique_ptr<Iterator> iterator_;
  bool places_;
  // Where the previous pieces of the line left the count.
  std::size_t offset_ = 0;
  std::size_t column_ = 1;
};

}  // namespace velk::cli
