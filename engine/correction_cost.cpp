// The weighted edit distance behind the ranking of corrections: the optimal-string-alignment
// form of Damerau's distance (each letter edited at most once), with costs by kind of slip.
#include "engine/correction_cost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/letter_variants.h"

namespace velk {
namespace {

// Costs of the cheap slips, against kFullEdit = 100.
constexpr int kVowelSubstitution = 50;  // a vowel for a vowel
constexpr int kNearSubstitution = 60;   // a keyboard neighbour, a letter that sounds alike
constexpr int kDoubledConsonant = 40;   // a consonant doubled or undoubled, the commonest slip
constexpr int kDoubledVowel = 50;       // a vowel doubled or undoubled
constexpr int kVowelGap = 50;           // a vowel left out or added
constexpr int kSilentLetter = 60;       // an h left out or added (wich, rythm)
constexpr int kSwap = 50;               // two neighbouring letters swapped
constexpr int kVowelSwap = 40;          // two neighbouring vowels swapped (ie for ei)
constexpr int kFirstLetter = 50;        // added to an edit of the first letter
constexpr int kDiacritic = 25;          // a letter with another diacritic or none (a for ą)
constexpr int kConfusion = 20;          // one of the language's confusions (rz for ż)
constexpr int kNoWay = kFullEdit * 1000;

// Lower-case vowels of the Latin scripts; y too, which stands for i as often.
constexpr char32_t kVowels[] = U"aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýÿąęėįųūēīōœ";

// The QWERTY rows; each row starts about half a key to the right of the one above.
constexpr const char* kKeyRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

bool KeyboardNeighbours(char a, char b) {
  int rowA = -1, colA = 0, rowB = -1, colB = 0;
  for (int r = 0; r < 3; ++r) {
    if (const char* at = std::strchr(kKeyRows[r], a))
      rowA = r, colA = static_cast<int>(at - kKeyRows[r]);
    if (const char* at = std::strchr(kKeyRows[r], b))
      rowB = r, colB = static_cast<int>(at - kKeyRows[r]);
  }
  if (rowA < 0 || rowB < 0) return false;
  if (rowA == rowB) return std::abs(colA - colB) == 1;
  if (std::abs(rowA - rowB) != 1) return false;
  // The lower row's key c touches the upper row's keys c and c + 1.
  const int lowerCol = rowA > rowB ? colA : colB;
  const int upperCol = rowA > rowB ? colB : colA;
  return upperCol == lowerCol || upperCol == lowerCol + 1;
}

// Letters that stand for one sound often enough that writers take one for the other.
bool SoundAlike(char a, char b) {
  constexpr const char* kPairs[] = {"ck", "cs", "sz", "iy", "gj"};
  for (const char* pair : kPairs) {
    if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
  }
  return false;
}

}  // namespace

CorrectionCost::CorrectionCost(const CodePage& page, std::string_view languageTag) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    Letter& letter = letters_[b];
    letter.folded = page.ToLower(byte);
    const char32_t u = page.ToUnicode(letter.folded);
    letter.ascii = u >= 'a' && u <= 'z' ? static_cast<char>(u) : 0;
    letter.vowel =
        std::find(std::begin(kVowels), std::end(kVowels) - 1, u) != std::end(kVowels) - 1;
    letter.base = BaseLetter(u);
  }
  for (int a = 0; a < 256; ++a) {
    const Letter& letter = letters_[a];
    if (letter.folded != a) continue;
    for (int b = 0; b < 256; ++b) {
      if (letters_[b].folded == b && letters_[b].base == letter.base) {
        kin_[a].push_back(static_cast<char>(b));
      }
    }
    if (kin_[a].size() < 2) kin_[a].clear();
  }
  for (const LetterConfusion& confusion : LetterConfusions(languageTag)) {
    bool oneFits = true, otherFits = true;
    std::string one = page.FromUtf8(confusion.one, &oneFits);
    std::string other = page.FromUtf8(confusion.other, &otherFits);
    if (!oneFits || !otherFits) continue;
    for (std::string* side : {&one, &other}) {
      for (char& c : *side) c = static_cast<char>(letters_[static_cast<unsigned char>(c)].folded);
    }
    if (other.size() <= 2) confusions_.emplace_back(other, one);
    if (one.size() <= 2) confusions_.emplace_back(one, other);
  }
}

int CorrectionCost::Substitution(unsigned char a, unsigned char b) const {
  const Letter& x = letters_[a];
  const Letter& y = letters_[b];
  if (x.folded == y.folded) return 0;
  if (x.base == y.base) return kDiacritic;
  if (x.vowel && y.vowel) return kVowelSubstitution;
  if (x.ascii != 0 && y.ascii != 0 &&
      (KeyboardNeighbours(x.ascii, y.ascii) || SoundAlike(x.ascii, y.ascii))) {
    return kNearSubstitution;
  }
  return kFullEdit;
}

std::vector<std::string> CorrectionCost::Unconfused(std::string_view typed) const {
  std::string folded(typed);
  for (char& c : folded) c = static_cast<char>(letters_[static_cast<unsigned char>(c)].folded);
  std::vector<std::string> variants;
  for (const auto& [from, to] : confusions_) {
    for (std::size_t at = folded.find(from); at != std::string::npos;
         at = folded.find(from, at + 1)) {
      variants.push_back(std::string(typed).replace(at, from.size(), to));
    }
  }
  return variants;
}

std::vector<std::string> CorrectionCost::Reaccented(std::string_view typed) const {
  std::size_t count = 1;
  for (const char c : typed) {
    const std::size_t kin = kin_[letters_[static_cast<unsigned char>(c)].folded].size();
    count *= std::max<std::size_t>(kin, 1);
    if (count > kMaxAccentVariants) return {};
  }
  // A counter whose digits are the letters' places among their kin, from typed's own round
  // to the one before it.
  std::vector<std::size_t> places;  // the letters with kin
  std::vector<std::size_t> choice;
  for (std::size_t at = 0; at < typed.size(); ++at) {
    const unsigned char folded = letters_[static_cast<unsigned char>(typed[at])].folded;
    if (kin_[folded].empty()) continue;
    places.push_back(at);
    choice.push_back(kin_[folded].find(static_cast<char>(folded)));
  }
  std::vector<std::string> variants;
  std::string variant(typed);
  for (std::size_t n = 1; n < count; ++n) {
    for (std::size_t digit = 0; digit < places.size(); ++digit) {
      const std::string& kin =
          kin_[letters_[static_cast<unsigned char>(typed[places[digit]])].folded];
      choice[digit] = (choice[digit] + 1) % kin.size();
      variant[places[digit]] = kin[choice[digit]];
      if (choice[digit] != 0) break;
    }
    variants.push_back(variant);
  }
  return variants;
}

int CorrectionCost::Confused(std::string_view typed, std::string_view meant, std::size_t i,
                             std::size_t j, const int* before, const int* above) const {
  const auto folded = [this](std::string_view text, std::size_t end, std::size_t size) {
    std::string bytes(text.substr(end - size, size));
    for (char& c : bytes) c = static_cast<char>(letters_[static_cast<unsigned char>(c)].folded);
    return bytes;
  };
  int best = kNoWay;
  for (const auto& [from, to] : confusions_) {
    if (from.size() > i || to.size() > j) continue;
    if (folded(typed, i, from.size()) != from || folded(meant, j, to.size()) != to) continue;
    const int* start = from.size() == 1 ? above : before;
    best = std::min(best, start[j - to.size()] + kConfusion);
  }
  return best;
}

int CorrectionCost::Between(std::string_view typed, std::string_view meant) const {
  const auto t = [&](std::size_t i) {
    return letters_[static_cast<unsigned char>(typed[i])].folded;
  };
  const auto m = [&](std::size_t j) {
    return letters_[static_cast<unsigned char>(meant[j])].folded;
  };
  // What it costs to leave out letter i of a word (typed or meant) or to add it: less for a
  // letter that repeats its neighbour, a vowel, an h.
  const auto gapCost = [this](auto at, std::size_t i, std::size_t size) {
    const Letter& letter = letters_[at(i)];
    if ((i > 0 && at(i - 1) == at(i)) || (i + 1 < size && at(i + 1) == at(i))) {
      return letter.vowel ? kDoubledVowel : kDoubledConsonant;
    }
    if (letter.vowel) return kVowelGap;
    return letter.ascii == 'h' ? kSilentLetter : kFullEdit;
  };
  const std::size_t n = typed.size(), w = meant.size();
  // Rows i - 2, i - 1 and i of the table: cost of typed's first i bytes against meant's first j.
  std::vector<int> rows(3 * (w + 1));
  int* before = rows.data();
  int* above = before + (w + 1);
  int* row = above + (w + 1);
  const auto firstLetter = [](std::size_t i) { return i == 0 ? kFirstLetter : 0; };
  // Letters inserted before the first one change the first letter.
  above[0] = 0;
  for (std::size_t j = 1; j <= w; ++j) {
    above[j] = above[j - 1] + gapCost(m, j - 1, w) + kFirstLetter;
  }
  for (std::size_t i = 1; i <= n; ++i) {
    const int deletion = gapCost(t, i - 1, n) + firstLetter(i - 1);
    row[0] = above[0] + deletion;
    for (std::size_t j = 1; j <= w; ++j) {
      const int substitution = Substitution(static_cast<unsigned char>(typed[i - 1]),
                                            static_cast<unsigned char>(meant[j - 1]));
      const bool plain = substitution != 0 && substitution != kDiacritic;
      int best = above[j - 1] + substitution + (plain ? firstLetter(i - 1) : 0);
      best = std::min(best, above[j] + deletion);
      const int insertion = gapCost(m, j - 1, w);
      best = std::min(best, row[j - 1] + insertion);
      if (i > 1 && j > 1 && t(i - 1) == m(j - 2) && t(i - 2) == m(j - 1) && t(i - 1) != t(i - 2)) {
        const bool vowels = letters_[t(i - 1)].vowel && letters_[t(i - 2)].vowel;
        best = std::min(best, before[j - 2] + (vowels ? kVowelSwap : kSwap));
      }
      if (!confusions_.empty()) best = std::min(best, Confused(typed, meant, i, j, before, above));
      row[j] = best;
    }
    std::swap(before, above);
    std::swap(above, row);
  }
  return above[w];
}

}  // namespace velk
