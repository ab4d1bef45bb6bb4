// The searches of UTF-8 dictionaries against brute force that counts characters: Korean and
// Hindi words, letters with two cases in several scripts, characters of one to four bytes;
// and word lists of 8-bit code pages built in UTF-8 too, which must answer alike.
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cwctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/code_page.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listed;
using test::Listing;

// Compares the close-spelling, pattern and existence searches with answers worked out by going
// through the word list character by character. Oracle tests each word with a full distance table
// or a recursive matcher and sorts its Listing by distance and then by word, so that whole
// listings, order included, can be compared. RandomCharacters makes word lists and queries from a
// fixed seed, and the fixture's helpers put each query to both sides in several case modes. The
// last tests drop the Oracle's answers: they build the same words in an 8-bit code page and in
// UTF-8, and expect equal listings once the 8-bit one is converted and sorted again.
std::u32string Characters(std::string_view utf8) {
  std::u32string characters;
  // DecodeUtf8 moves i past the character it reads, so the loop has no step of its own.
  for (std::size_t i = 0; i < utf8.size();) characters.push_back(DecodeUtf8(utf8, i));
  return characters;
}

// Letter case from the C library's Unicode tables, apart from the engine's.
class Oracle {
 public:
  // newlocale gives null where the system has no C.UTF-8. The constructor accepts that, and
  // ready() must be asked before anything that folds case, since towlower_l needs a valid locale.
  Oracle() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)) {}
  ~Oracle() {
    if (locale_ != nullptr) freelocale(locale_);
  }
  // The locale is owned by one Oracle; a copy would free it a second time.
  Oracle(const Oracle&) = delete;
  Oracle& operator=(const Oracle&) = delete;

  bool ready() const { return locale_ != nullptr; }

  // Every mode but kExactCase folds case here. Both sides are lowered, so Σ equals σ, but the
  // final ς is already lower case and equals neither.
  bool Same(char32_t d, char32_t q, CaseMode mode) const {
    if (d == q) return true;
    return mode != CaseMode::kExactCase && Lower(d) == Lower(q);
  }

  // The plain edit distance by characters, but whose last step uses the query's last
  // character: no character is inserted after the end of the query.
  int CloseDistance(const std::u32string& q, const std::u32string& w, CaseMode mode) const {
    const std::size_t m = q.size(), n = w.size();
    // An empty query gets a distance beyond either limit, so nothing is listed for it. The early
    // return also keeps m - 1 below from wrapping round.
    if (m == 0) return 1000;
    // d[i][j] is the distance between the first i characters of the query and the first j of the
    // word.
    std::vector<std::vector<int>> d(m + 1, std::vector<int>(n + 1));
    for (std::size_t i = 0; i <= m; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= n; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= m; ++i) {
      for (std::size_t j = 1; j <= n; ++j) {
        const int step = Same(w[j - 1], q[i - 1], mode) ? 0 : 1;
        // In order: replace or keep a character, delete one from the query, insert one from the
        // word.
        d[i][j] = std::min({d[i - 1][j - 1] + step, d[i - 1][j] + 1, d[i][j - 1] + 1});
      }
    }
    // d[m][n] is not read, because it could end in an insertion. For the query 사랑 and the word
    // 사랑해, deleting the last character gives d[1][3] + 1 = 3 and replacing 랑 by 해 gives d[1][2] +
    // 1 = 2. The result is 2, where the plain edit distance is 1.
    int best = d[m - 1][n] + 1;  // the last query character deleted
    // An empty word has no last character to compare, which leaves only the deletion.
    if (n > 0) best = std::min(best, d[m - 1][n - 1] + (Same(w[n - 1], q[m - 1], mode) ? 0 : 1));
    return best;
  }

  // Matches the pattern from i against the word from j, and succeeds only if both end together.
  // Each run tries every length it could have, which takes exponential time for many runs but is
  // affordable for short words. A wildcard character is special only in the pattern; in the word
  // it is an ordinary character.
  bool PatternMatches(const std::u32string& p, std::size_t i, const std::u32string& w,
                      std::size_t j, CaseMode mode) const {
    if (i == p.size()) return j == w.size();
    if (p[i] == U'*') {
      // Starting at k = j lets the star stand for nothing, and going up to w.size() lets it take
      // the whole rest.
      for (std::size_t k = j; k <= w.size(); ++k) {
        if (PatternMatches(p, i + 1, w, k, mode)) return true;
      }
      return false;
    }
    if (p[i] == U'+') {
      // Starting at j + 1 makes the plus take at least one character; at the end of the word the
      // loop does not run and the match fails.
      for (std::size_t k = j + 1; k <= w.size(); ++k) {
        if (PatternMatches(p, i + 1, w, k, mode)) return true;
      }
      return false;
    }
    // This must come after the runs, since a star at the end of the pattern still matches when the
    // word is used up.
    if (j == w.size()) return false;
    if (p[i] != U'?' && !Same(w[j], p[i], mode)) return false;
    return PatternMatches(p, i + 1, w, j + 1, mode);
  }

  Listing Close(const std::vector<std::string>& words, const std::string& query,
                CaseMode mode) const {
    const std::u32string q = Characters(query);
    // The limit counts characters, not bytes: six Hangul syllables are 18 bytes and still get
    // limit 1.
    const int limit = q.size() < 7 ? 1 : 2;
    Listing listing;
    for (const std::string& word : words) {
      const int distance = CloseDistance(q, Characters(word), mode);
      if (distance <= limit) listing.push_back({word, distance});
    }
    // std::string compares its bytes as unsigned values, and for UTF-8 that is also the order of
    // code points.
    std::ranges::sort(listing, [](const Listed& a, const Listed& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.word < b.word;
    });
    return listing;
  }

  // A pattern either matches or does not, so each word is listed with distance 0 and the order is
  // that of the words alone.
  Listing Matches(const std::vector<std::string>& words, const std::string& pattern,
                  CaseMode mode) const {
    const std::u32string p = Characters(pattern);
    Listing listing;
    for (const std::string& word : words) {
      if (PatternMatches(p, 0, Characters(word), 0, mode)) listing.push_back({word, 0});
    }
    std::ranges::sort(listing, [](const Listed& a, const Listed& b) { return a.word < b.word; });
    return listing;
  }

 private:
  // A character without a lower-case form comes back unchanged, so digits, Hangul and Devanagari
  // equal only themselves.
  char32_t Lower(char32_t c) const {
    return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale_));
  }

  locale_t locale_;
};

std::vector<std::uint32_t> Utf8Image(const std::vector<std::string>& words) {
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
  // function that returns the image.
  EXPECT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, CodePage::Utf8()))
      << error.message;
  return image;
}

// Characters of one to four bytes: Hangul syllables, Devanagari letters and vowel signs,
// letters with two cases in Latin, Cyrillic and Greek, a digit, the wildcards, an emoji.
const std::vector<std::string> kAlphabet = {
    "사", "랑", "람", "한", "국", "어", "학", "교", "न", "म", "स", "्",  "त", "े",  "ि", "a",
    "A",  "ą",  "Ą",  "д",  "Д",  "σ",  "Σ",  "é",  "É", "1", "*", "?", "+", "😀", "ŉ"};

// The numbers of mt19937 are fixed by the C++ standard, and Below takes a plain remainder instead
// of a library distribution, whose results may differ between libraries. A seed therefore gives
// the same sequence of numbers with any library.
class RandomCharacters {
 public:
  explicit RandomCharacters(unsigned seed) : random_(seed) {}

  // Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // The alphabet holds the wildcards too, so words and close-spelling queries can contain them as
  // plain characters.
  std::string Character() { return kAlphabet[Below(static_cast<int>(kAlphabet.size()))]; }

  std::string Word(int length) {
    std::string word;
    for (int i = 0; i < length; ++i) word += Character();
    return word;
  }

  std::vector<std::string> WordSet() {
    std::set<std::string> words;
    // One to 200 different words: the set drops repeats, so the loop goes on until enough distinct
    // ones are in it.
    const int count = 1 + Below(200);
    while (static_cast<int>(words.size()) < count) words.insert(Word(1 + Below(8)));
    // The set hands the words over without duplicates and in byte order.
    return {words.begin(), words.end()};
  }

  // words must not be empty. The reference points into words and lasts as long as that vector is
  // left alone.
  const std::string& Pick(const std::vector<std::string>& words) {
    return words[static_cast<std::size_t>(Below(static_cast<int>(words.size())))];
  }

  // A few random edits of the characters of word: inserted, deleted, replaced, case changed.
  std::string Mutate(const std::string& word) {
    std::vector<std::string> characters = Split(word);
    // Zero to three edits, so some queries remain the stored word itself. A short word can also
    // lose all its characters, which gives the empty query.
    for (int edits = Below(4); edits > 0; --edits) {
      // The position may be one past the last character. An insertion there appends, while the
      // other edits need a character to work on and do nothing.
      const auto at = static_cast<std::size_t>(Below(static_cast<int>(characters.size()) + 1));
      const bool inside = at < characters.size();
      switch (Below(4)) {
        case 0:
          characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(at), Character());
          break;
        case 1:
          if (inside) characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(at));
          break;
        case 2:
          if (inside) characters[at] = Character();
          break;
        default:
          if (inside) characters[at] = OtherCase(characters[at]);
      }
    }
    std::string mutated;
    for (const std::string& c : characters) mutated += c;
    return mutated;
  }

  // A pattern made from word: runs as "*" or "+", characters as "?", others kept or their
  // case changed.
  std::string PatternFrom(const std::string& word) {
    // A pattern built here matches its word whenever case is ignored: runs and question marks
    // cover the characters they replace, and a wildcard copied from the word matches itself. In
    // exact case a letter of changed case can make it miss.
    const std::vector<std::string> characters = Split(word);
    std::string pattern;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // Half of the draws (4 to 7) keep the character as it is; each of the other four forms gets
      // one in eight.
      switch (Below(8)) {
        case 0:
          pattern += '*';
          // The loop's own ++i passes one character and this skips up to two more, so the run
          // replaces one to three characters, or fewer at the end of the word.
          i += static_cast<std::size_t>(Below(3));
          break;
        case 1:
          pattern += '+';
          i += static_cast<std::size_t>(Below(3));
          break;
        case 2:
          pattern += '?';
          break;
        case 3:
          pattern += OtherCase(characters[i]);
          break;
        default:
          pattern += characters[i];
      }
    }
    return pattern;
  }

 private:
  static std::vector<std::string> Split(const std::string& word) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < word.size();) {
      const std::size_t start = i;
      DecodeUtf8(word, i);
      // The bytes are copied, not encoded anew, so joining the pieces gives back the same word.
      characters.push_back(word.substr(start, i - start));
    }
    return characters;
  }

  // Knows just the case pairs in kAlphabet. Other characters, such as ŉ or the ż of the Polish
  // list, come back unchanged.
  static std::string OtherCase(const std::string& c) {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"a", "A"}, {"ą", "Ą"}, {"д", "Д"}, {"σ", "Σ"}, {"é", "É"}};
    for (const auto& [lower, upper] : pairs) {
      if (c == lower) return upper;
      if (c == upper) return lower;
    }
    return c;
  }

  std::mt19937 random_;
};

const char* NameOf(CaseMode mode) {
  return mode == CaseMode::kExactCase ? "exact case" : "either case";
}

class CharacterSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no test here uses the oracle without
    // its locale.
    if (!oracle_.ready()) GTEST_SKIP() << "the locale C.UTF-8 is missing";
  }

  void ExpectClose(const Dictionary& dictionary, const std::vector<std::string>& words,
                   const std::string& query) {
    for (const CaseMode mode : test::kBothCaseModes) {
      // ASSERT leaves only this helper. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so that
      // the test stops as well, instead of reporting the same fault for each later query.
      ASSERT_EQ(test::CloseSpellingsOf(dictionary, query, mode), oracle_.Close(words, query, mode))
          << "query " << query << ", " << NameOf(mode);
    }
  }

  void ExpectMatches(const Dictionary& dictionary, const std::vector<std::string>& words,
                     const std::string& pattern) {
    for (const CaseMode mode : test::kBothCaseModes) {
      ASSERT_EQ(test::MatchesOf(dictionary, pattern, mode), oracle_.Matches(words, pattern, mode))
          << "pattern " << pattern << ", " << NameOf(mode);
    }
  }

  void ExpectExists(const Dictionary& dictionary, const std::vector<std::string>& words,
                    const std::string& word) {
    for (const CaseMode mode : test::kBothCaseModes) {
      const std::u32string typed = Characters(word);
      const bool stored = std::ranges::any_of(words, [&](const std::string& w) {
        const std::u32string held = Characters(w);
        // Folding maps one character to one character, so words of different character counts
        // cannot match, while the byte counts may well differ.
        return held.size() == typed.size() &&
               std::ranges::equal(held, typed,
                                  [&](char32_t d, char32_t q) { return oracle_.Same(d, q, mode); });
      });
      ASSERT_EQ(WordExists(dictionary, word, mode), stored) << word << ", " << NameOf(mode);
    }
  }

  Oracle oracle_;
};

// Forty word lists with thirty rounds of queries each. The existence check gets both a mutated
// word, which is often not stored, and the word itself, which is, so both answers are exercised.
TEST_F(CharacterSearchTest, RandomDictionariesAgreeWithBruteForce) {
  RandomCharacters text(20270103);
  for (int round = 0; round < 40; ++round) {
    const std::vector<std::string> words = text.WordSet();
    const auto image = Utf8Image(words);
    const Dictionary dictionary = test::AttachImage(image);
    ASSERT_TRUE(dictionary.codePage().isUtf8());
    for (int q = 0; q < 30; ++q) {
      const std::string& word = text.Pick(words);
      ASSERT_NO_FATAL_FAILURE(ExpectClose(dictionary, words, text.Mutate(word)));
      ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary, words, text.PatternFrom(word)));
      ASSERT_NO_FATAL_FAILURE(ExpectExists(dictionary, words, text.Mutate(word)));
      ASSERT_NO_FATAL_FAILURE(ExpectExists(dictionary, words, word));
    }
  }
}

// What counting characters changes, in Korean (three bytes a syllable) and Hindi (three bytes
// a letter or vowel sign).
TEST_F(CharacterSearchTest, KoreanAndHindiCountCharacters) {
  const std::vector<std::string> words = {"사랑",   "사람",       "사랑해",   "한국",
                                          "한국어", "한국어사랑", "한국사랑", "학교",
                                          "नमस्ते",   "नमस",        "हिन्दी",    "नमक"};
  const auto image = Utf8Image(words);
  const Dictionary dictionary = test::AttachImage(image);
  const struct {
    const char* query;
    Listing close;
  } closeCases[] = {
      // Two characters, limit 1; 사랑해 is 사랑 with a character added at its end.
      {"사랑", {{"사랑", 0}, {"사람", 1}}},
      {"한국아", {{"한국", 1}, {"한국어", 1}}},
      // Six characters (18 bytes): still limit 1, so 한국사랑 (two away) is not listed.
      {"한국어사랑해", {{"한국어사랑", 1}}},
      // Seven characters: limit 2.
      {"한국어사랑해요", {{"한국어사랑", 2}}},
      // A vowel sign is a character of its own: नमस्ते is नमस with three added at the end.
      {"नमक", {{"नमक", 0}, {"नमस", 1}}},
  };
  for (const auto& c : closeCases) {
    // The table pins the answer by hand and the next line asks the oracle in both case modes, so a
    // mistake shared by search and oracle would still show here.
    EXPECT_EQ(test::CloseSpellingsOf(dictionary, c.query), c.close) << c.query;
    ASSERT_NO_FATAL_FAILURE(ExpectClose(dictionary, words, c.query));
  }
  const struct {
    const char* pattern;
    // Listed in code-point order: 한국사랑 comes before 한국어사랑 because 사 (U+C0AC) is below 어 (U+C5B4).
    Listing matches;
  } patternCases[] = {
      {"사?", {{"사람", 0}, {"사랑", 0}}},
      {"??", {{"사람", 0}, {"사랑", 0}, {"학교", 0}, {"한국", 0}}},
      {"न??", {{"नमक", 0}, {"नमस", 0}}},
      {"न+", {{"नमक", 0}, {"नमस", 0}, {"नमस्ते", 0}}},
      {"*사랑", {{"사랑", 0}, {"한국사랑", 0}, {"한국어사랑", 0}}},
  };
  for (const auto& c : patternCases) {
    EXPECT_EQ(test::MatchesOf(dictionary, c.pattern), c.matches) << c.pattern;
    ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary, words, c.pattern));
  }
  for (const std::string& word : words)
    EXPECT_TRUE(WordExists(dictionary, word, CaseMode::kExactCase));
  // 사 begins several entries but is none itself; a beginning must not count as a word.
  EXPECT_FALSE(WordExists(dictionary, "사", CaseMode::kEitherCase));
  // These are the first two of the three bytes of 사, so they agree with the start of stored words
  // without forming a character.
  EXPECT_FALSE(WordExists(dictionary, "\xEC\x82", CaseMode::kEitherCase));  // cut short
}

// Letter case by character: each letter matches its other case, whatever its length in bytes;
// the case rule of prose finds lower-case entries Capitalised and in capitals.
TEST_F(CharacterSearchTest, LetterCasesOfEveryScript) {
  // ⱥ takes three bytes and its capital Ⱥ two, so a search that expects both cases to have one
  // length would miss it.
  const std::vector<std::string> words = {"ąbc", "дом", "Łódź", "σοφία", "ǆem", "ⱥx"};
  const auto image = Utf8Image(words);
  const Dictionary dictionary = test::AttachImage(image);
  const struct {
    const char* word;
    // prose is narrower than either: for ąbc it takes Ąbc and ĄBC but not ąBc, and it refuses łódź
    // because the capital of Łódź belongs to the entry.
    bool either, prose;
  } cases[] = {
      {"ĄBC", true, true},   {"Ąbc", true, true},   {"ąBc", true, false},  {"ДОМ", true, true},
      {"Дом", true, true},   {"дОм", true, false},  {"łÓDŹ", true, false}, {"ŁÓDŹ", true, true},
      {"łódź", true, false}, {"ΣΟΦΊΑ", true, true}, {"Σοφία", true, true}, {"Ǆem", true, true},
      {"Ⱥx", true, true},    {"ȺX", true, true},    {"abc", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordExists(dictionary, c.word, CaseMode::kEitherCase), c.either) << c.word;
    EXPECT_EQ(WordExists(dictionary, c.word, CaseMode::kProseCase), c.prose) << c.word;
    // Each typed form differs from every entry in case or in a letter, so exact case finds none of
    // them.
    EXPECT_FALSE(WordExists(dictionary, c.word, CaseMode::kExactCase)) << c.word;
  }
  // Ą and B match by case and D replaces c, which makes one edit.
  EXPECT_EQ(test::CloseSpellingsOf(dictionary, "ĄBD"), (Listing{{"ąbc", 1}}));
  EXPECT_EQ(test::MatchesOf(dictionary, "Д?М"), (Listing{{"дом", 0}}));
  EXPECT_EQ(test::MatchesOf(dictionary, "Д?М", CaseMode::kExactCase), Listing{});
}

// The listing of an 8-bit dictionary in UTF-8 and in a UTF-8 dictionary's order: by distance,
// then by code point.
Listing InUtf8(const CodePage& page, Listing listing) {
  // Converting comes before sorting because the two orders differ: in Windows-1250 ą (0xB9) is
  // below ó (0xF3), but as code points ó (U+00F3) is below ą (U+0105).
  for (Listed& listed : listing) listed.word = page.ToUtf8(listed.word);
  std::ranges::sort(listing, [](const Listed& a, const Listed& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.word < b.word;
  });
  return listing;
}

// A word list that an 8-bit code page holds, built in that page and in UTF-8: every search
// gives the same words with the same distances.
void ExpectSameAnswers(const Dictionary& eightBit, const Dictionary& utf8,
                       const std::vector<std::string>& queries) {
  const CodePage& page = eightBit.codePage();
  const auto inUtf8 = [&](Listing listing) { return InUtf8(page, std::move(listing)); };
  for (const std::string& query : queries) {
    // The page has one byte for each character, so lengths, limits and distances counted in bytes
    // on this side equal those counted in characters on the other. This holds only for queries the
    // page can represent.
    const std::string bytes = page.FromUtf8(query);
    for (const CaseMode mode : test::kBothCaseModes) {
      ASSERT_EQ(test::CloseSpellingsOf(utf8, query, mode),
                inUtf8(test::CloseSpellingsOf(eightBit, bytes, mode)))
          << query << ", " << NameOf(mode);
    }
    // Existence is also asked with the prose rule, which the close spellings above are not.
    for (const CaseMode mode :
         {CaseMode::kEitherCase, CaseMode::kExactCase, CaseMode::kProseCase}) {
      ASSERT_EQ(WordExists(utf8, query, mode), WordExists(eightBit, bytes, mode)) << query;
    }
  }
}

void ExpectSamePatterns(const Dictionary& eightBit, const Dictionary& utf8,
                        const std::vector<std::string>& patterns) {
  const CodePage& page = eightBit.codePage();
  for (const std::string& pattern : patterns) {
    for (const CaseMode mode : test::kBothCaseModes) {
      const Listing expected =
          InUtf8(page, test::MatchesOf(eightBit, page.FromUtf8(pattern), mode));
      ASSERT_EQ(test::MatchesOf(utf8, pattern, mode), expected) << pattern << ", " << NameOf(mode);
    }
  }
}

TEST_F(CharacterSearchTest, EightBitListsInUtf8GiveTheSameAnswers) {
  // Polish, Russian and Greek words, with letters of both cases.
  const std::vector<std::string> lists[] = {
      {"zażółć", "Zażółć", "gęślą", "jaźń", "Łódź", "łódka", "żółw", "ŻÓŁW", "źdźbło", "zażółcić"},
      {"дом", "Дом", "дома", "домик", "дым", "ёж", "Ёлка", "ёлка", "щука", "ДОМИК"},
      {"σοφία", "Σοφία", "σοφός", "λόγος", "Λόγος", "λογική", "ψυχή", "ΨΥΧΗ"},
  };
  // In the order of lists: pages[l] must be able to hold every letter of lists[l].
  const char* const pages[] = {"WINDOWS-1250", "WINDOWS-1251", "WINDOWS-1253"};
  RandomCharacters random(7);
  for (int l = 0; l < 3; ++l) {
    const CodePage& page = *CodePage::Named(pages[l]);
    std::vector<std::string> bytes;
    for (const std::string& word : lists[l]) bytes.push_back(page.FromUtf8(word));
    std::vector<std::uint32_t> eightBitImage;
    BuildStats stats;
    Error error;
    ASSERT_TRUE(BuildDictionaryImage(bytes, &eightBitImage, &stats, &error, page));
    const auto utf8Image = Utf8Image(lists[l]);
    const Dictionary eightBit = test::AttachImage(eightBitImage);
    const Dictionary utf8 = test::AttachImage(utf8Image);
    // The words, Capitalised, in capitals, and joined to the first letters of the others;
    // beginnings of words with a star. Made in the 8-bit page, which must hold every query.
    std::vector<std::string> queries, patterns;
    for (const std::string& word : bytes) {
      std::string capitals = word;
      // The cast to unsigned char matters for letters above 0x7F, which are negative where char is
      // signed.
      for (char& c : capitals) c = static_cast<char>(page.ToUpper(static_cast<unsigned char>(c)));
      queries.push_back(page.ToUtf8(word));
      // Taking one byte is taking one letter here, since these strings are still in the 8-bit
      // page; the conversion comes last.
      queries.push_back(page.ToUtf8(capitals.substr(0, 1) + word.substr(1)));
      queries.push_back(page.ToUtf8(capitals));
      for (const std::string& other : bytes) {
        // The word followed by two more letters is two deletions away from it, so a five-letter
        // word is still within reach (seven characters, limit 2) and a three-letter one is not.
        queries.push_back(page.ToUtf8(word + other.substr(0, 2)));
        patterns.push_back(page.ToUtf8(other.substr(0, 2)) + "*");
      }
      // PatternFrom splits its argument as UTF-8, so the word is converted before the call.
      patterns.push_back(random.PatternFrom(page.ToUtf8(word)));
    }
    for (const char* pattern : {"?", "??", "???*", "*", "+?"}) patterns.push_back(pattern);
    ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(eightBit, utf8, queries)) << pages[l];
    ASSERT_NO_FATAL_FAILURE(ExpectSamePatterns(eightBit, utf8, patterns)) << pages[l];
  }
}

TEST_F(CharacterSearchTest, AmericanEnglishInUtf8GivesTheSameAnswers) {
  const test::CompiledWordList& english = test::CompiledSystemWordList("american-english");
  if (english.words.empty()) GTEST_SKIP() << "/usr/share/dict/american-english is not installed";
  const CodePage& page = CodePage::Windows1252();
  std::vector<std::string> utf8Words;
  for (const std::string& word : english.words) utf8Words.push_back(page.ToUtf8(word));
  const auto utf8Image = Utf8Image(utf8Words);
  const Dictionary eightBit = test::AttachImage(english.image);
  const Dictionary utf8 = test::AttachImage(utf8Image);
  std::mt19937 random(1252);
  std::vector<std::string> queries;
  // q % 3 deals the queries into thirds: words as stored, words shortened, and words with an e put
  // in. Words of one or two bytes are not shortened.
  for (int q = 0; q < 150; ++q) {
    std::string word = utf8Words[random() % utf8Words.size()];
    if (q % 3 == 1 && word.size() > 2) word.erase(random() % word.size(), 1);
    if (q % 3 == 2) word.insert(random() % (word.size() + 1), 1, 'e');
    queries.push_back(word);
  }
  // É is one byte in Windows-1252 and two in UTF-8; these two make sure such a letter is asked for
  // whatever the random picks were.
  queries.push_back("CAFÉ");
  queries.push_back("Élan");
  ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(eightBit, utf8, queries));
  ASSERT_NO_FATAL_FAILURE(
      ExpectSamePatterns(eightBit, utf8, {"c?f?", "*tion", "b?t", "caf+", "*é*", "?", "É*"}));
}

}  // namespace
}  // namespace velk
