#include "cli/word_splitter.h"

#include <wctype.h>

namespace velk::cli {
namespace {

bool JoinsLetters(char32_t c) { return c == U'\'' || c == U'\u2019' || c == U'-'; }

}  // namespace

WordSplitter::WordSplitter(const CodePage& page)
    : page_(page), unicode_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {}

WordSplitter::~WordSplitter() {
  if (unicode_ != static_cast<locale_t>(0)) freelocale(unicode_);
}

bool WordSplitter::IsLetter(char32_t c) const {
  if (c == kMalformedUtf8 || page_.FromUnicode(c) == kSubstituteByte) return false;
  if (unicode_ != static_cast<locale_t>(0)) return iswalpha_l(static_cast<wint_t>(c), unicode_);
  // Without C.UTF-8 (a C library that lacks it): the code page's letters that have cases.
  const unsigned char b = page_.FromUnicode(c);
  return page_.OtherCase(b) != b;
}

void WordSplitter::Split(std::string_view line, std::vector<TextWord>* words) const {
  words->clear();
  std::size_t i = 0, column = 0;
  std::size_t start = 0, startColumn = 0;  // of the word being read
  std::size_t end = 0;                     // just past its last letter
  bool inWord = false;
  while (i < line.size()) {
    const std::size_t at = i;
    const char32_t c = DecodeUtf8(line, i);
    ++column;
    if (IsLetter(c)) {
      if (!inWord) {
        inWord = true;
        start = at;
        startColumn = column;
      }
      end = i;
      continue;
    }
    // A joiner stays in the word only when a letter follows it; the next turn sees to that
    // (end still marks the last letter).
    if (inWord && JoinsLetters(c) && end == at && i < line.size()) {
      std::size_t next = i;
      if (IsLetter(DecodeUtf8(line, next))) continue;
    }
    if (inWord) words->push_back({line.substr(start, end - start), startColumn});
    inWord = false;
  }
  if (inWord) words->push_back({line.substr(start, end - start), startColumn});
}

}  // namespace velk::cli
