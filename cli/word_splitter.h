// The words of running text, as spell reads them: runs of letters (what Unicode counts as a
// letter and the dictionary's code page holds), an apostrophe (' or U+2019) or a hyphen
// between two letters belonging to the word. Digits and every other character end a word.
#pragma once

#include <locale.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "velk/code_page.h"

namespace velk::cli {

struct TextWord {
  std::string_view utf8;  // a piece of the line
  std::size_t column;     // 1-based, in characters
};

class WordSplitter {
 public:
  explicit WordSplitter(const CodePage& page);
  ~WordSplitter();
  WordSplitter(const WordSplitter&) = delete;
  WordSplitter& operator=(const WordSplitter&) = delete;

  // The words of line (UTF-8; a malformed byte ends a word), in order, into *words.
  void Split(std::string_view line, std::vector<TextWord>* words) const;

 private:
  bool IsLetter(char32_t c) const;

  const CodePage& page_;
  // Unicode's letters, whatever the locale of the process: C.UTF-8, for these calls only.
  locale_t unicode_;
};

}  // namespace velk::cli
