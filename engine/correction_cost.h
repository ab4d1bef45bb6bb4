// What a slip costs: a weighted edit distance between the word a writer typed and a word they
// may have meant, in which the common slips cost less than a full edit.
#pragma once

#include <array>
#include <string_view>

#include "velk/code_page.h"

namespace velk {

// A full edit (a substitution, a deletion, an insertion of an unrelated letter).
inline constexpr int kFullEdit = 100;

class CorrectionCost {
 public:
  explicit CorrectionCost(const CodePage& page);

  // The cheapest sequence of edits that turns typed into meant, both bytes of the code page;
  // letter case costs nothing here. Edits: a substitution (a vowel for a vowel, a QWERTY key
  // for its neighbour and letters that sound alike cost less), a deletion or an insertion (of
  // a doubled letter less), a swap of two neighbouring letters (of two vowels less); an edit
  // of the first letter costs more, as writers seldom miss it.
  int Between(std::string_view typed, std::string_view meant) const;

 private:
  int Substitution(unsigned char a, unsigned char b) const;

  struct Letter {
    unsigned char folded;  // the lower-case byte
    char ascii;            // the ASCII letter it is or is built on ('e' for é), else 0
    bool vowel;
  };
  std::array<Letter, 256> letters_;
};

}  // namespace velk
