// What a slip costs: a weighted edit distance between the word a writer typed and a word they
// may have meant, in which the common slips cost less than a full edit.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "velk/code_page.h"

namespace velk {

// A full edit (a substitution, a deletion, an insertion of an unrelated letter).
inline constexpr int kFullEdit = 100;

class CorrectionCost {
 public:
  // languageTag: the dictionary's language (BCP 47), whose confusions cost less.
  explicit CorrectionCost(const CodePage& page, std::string_view languageTag = {});

  // The cheapest sequence of edits that turns typed into meant, both bytes of the code page;
  // letter case costs nothing here. Edits: a substitution (a letter for itself with another
  // diacritic or none costs least, then a vowel for a vowel, a QWERTY key for its neighbour
  // and letters that sound alike), a deletion or an insertion (of a doubled letter less), a
  // swap of two neighbouring letters (of two vowels less), and the language's confusions of
  // one or two letters for others (Polish rz for ż); an edit of the first letter costs more,
  // as writers seldom miss it, unless it is of a diacritic or a confusion.
  int Between(std::string_view typed, std::string_view meant) const;

  // typed with one of the language's confusions undone at one place (przy for pży), each way
  // it can be: words that may lie more edits away than the search for candidates reaches.
  std::vector<std::string> Unconfused(std::string_view typed) const;
  // typed with its letters' diacritics put back, taken away or changed in every way (klíč,
  // klič, klíc for klic), typed itself left out; none when there would be more than
  // kMaxAccentVariants. A writer without the right keyboard loses them all at once.
  std::vector<std::string> Reaccented(std::string_view typed) const;
  static constexpr std::size_t kMaxAccentVariants = 4096;

 private:
  int Substitution(unsigned char a, unsigned char b) const;

  // The cheapest way to end typed's first i bytes and meant's first j with a confusion, from
  // the rows of the table two and one above (i - 2, i - 1); kFullEdit * 1000 when none fits.
  int Confused(std::string_view typed, std::string_view meant, std::size_t i, std::size_t j,
               const int* before, const int* above) const;

  struct Letter {
    unsigned char folded;  // the lower-case byte
    char ascii;            // the ASCII letter it is, else 0
    bool vowel;
    char32_t base;  // the letter it is built on (e for é), itself for one without a diacritic
  };
  std::array<Letter, 256> letters_;
  // The language's confusions in folded bytes of the code page, each way round, one or two
  // bytes on the typed side.
  std::vector<std::pair<std::string, std::string>> confusions_;
  // For each letter, the letters built on the same base, itself among them (a, á, ä, ą),
  // folded; empty for a letter without such kin.
  std::array<std::string, 256> kin_;
};

}  // namespace velk
