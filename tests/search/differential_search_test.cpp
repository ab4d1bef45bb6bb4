// Both searches against brute force over the word list, for thousands of random queries on
// random dictionaries (bytes from the whole code page, wildcard bytes in words, words of 254
// and 255 bytes) and on real word lists (English, and the bundled Polish and Ukrainian
// dictionaries in their own code pages), with and without case sensitivity.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/code_page.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listing;

// Bytes that make dictionaries interesting: case pairs (ASCII and from 0x80 up), bytes
// without another case, the wildcard bytes, a digit.
const std::string kBusyBytes = "aAbBc*?+1\x8A\x9A\x9F\xFF\xC9\xE9\xD7\xF7\xDF";

class RandomText {
 public:
  // Case changes are those of codePage.
  explicit RandomText(unsigned seed, const CodePage& codePage = CodePage::Windows1252())
      : random_(seed), codePage_(codePage) {}

  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // Mostly busy bytes, so that words lie close to each other; sometimes any byte 1-255.
  char Byte() {
    if (Below(8) == 0) return static_cast<char>(1 + Below(255));
    return kBusyBytes[Below(static_cast<int>(kBusyBytes.size()))];
  }

  std::string Word(int length) {
    std::string word;
    for (int i = 0; i < length; ++i) word += Byte();
    return word;
  }

  // A few random edits of word (or of nothing), at most 255 bytes.
  std::string Mutate(std::string word) {
    for (int edits = Below(4); edits > 0; --edits) {
      const int at = Below(static_cast<int>(word.size()) + 1);
      switch (Below(4)) {
        case 0:
          word.insert(word.begin() + at, Byte());
          break;
        case 1:
          if (at < static_cast<int>(word.size())) word.erase(at, 1);
          break;
        case 2:
          if (at < static_cast<int>(word.size())) word[at] = Byte();
          break;
        default:
          if (at < static_cast<int>(word.size())) word[at] = OtherCase(word[at]);
      }
    }
    if (word.size() > 255) word.resize(255);
    return word;
  }

  // A pattern made from word: runs replaced by "*" or "+", bytes by "?", others kept.
  std::string PatternFrom(const std::string& word) {
    std::string pattern;
    for (std::size_t i = 0; i < word.size(); ++i) {
      switch (Below(8)) {
        case 0:
          pattern += '*';
          i += Below(3);
          break;
        case 1:
          pattern += '+';
          i += Below(3);
          break;
        case 2:
          pattern += '?';
          break;
        case 3:
          pattern += OtherCase(word[i]);
          break;
        default:
          pattern += word[i];
      }
    }
    if (Below(6) == 0)
      pattern.insert(pattern.begin() + Below(static_cast<int>(pattern.size()) + 1), '*');
    if (pattern.size() > 255) pattern.resize(255);
    return pattern;
  }

  std::vector<std::string> WordSet() {
    std::set<std::string> words;
    const int count = 1 + Below(300);
    while (static_cast<int>(words.size()) < count) words.insert(Word(1 + Below(9)));
    // Long words, and words sharing long beginnings with them.
    if (Below(3) == 0) {
      const std::string longest = Word(255);
      words.insert(longest);
      words.insert(longest.substr(0, 254));
      words.insert(Mutate(longest));
    }
    return {words.begin(), words.end()};
  }

  const std::string& Pick(const std::vector<std::string>& words) {
    return words[static_cast<std::size_t>(Below(static_cast<int>(words.size())))];
  }

 private:
  char OtherCase(char c) const {
    return static_cast<char>(codePage_.OtherCase(static_cast<unsigned char>(c)));
  }

  std::mt19937 random_;
  const CodePage& codePage_;
};

const char* NameOf(CaseMode mode) {
  return mode == CaseMode::kExactCase ? "exact case" : "either case";
}

void ExpectCloseSpellings(const Dictionary& dictionary, const std::vector<std::string>& words,
                          const std::string& query) {
  for (const CaseMode mode : test::kBothCaseModes) {
    ASSERT_EQ(test::CloseSpellingsOf(dictionary, query, mode),
              test::CloseSpellingsByBruteForce(words, query, mode, dictionary.codePage()))
        << "query " << ::testing::PrintToString(query) << ", " << NameOf(mode);
  }
}

void ExpectMatches(const Dictionary& dictionary, const std::vector<std::string>& words,
                   const std::string& pattern) {
  for (const CaseMode mode : test::kBothCaseModes) {
    ASSERT_EQ(test::MatchesOf(dictionary, pattern, mode),
              test::MatchesByBruteForce(words, pattern, mode, dictionary.codePage()))
        << "pattern " << ::testing::PrintToString(pattern) << ", " << NameOf(mode);
  }
}

TEST(DifferentialSearch, SearchesOnRandomDictionariesAgreeWithBruteForce) {
  RandomText text(20240611);
  for (int round = 0; round < 60; ++round) {
    const std::vector<std::string> words = text.WordSet();
    const auto image = test::ImageOfWords(words);
    const Dictionary dictionary = test::AttachImage(image);
    for (int q = 0; q < 40; ++q) {
      const std::string& word = text.Pick(words);
      // Long queries are slow for brute force; a few suffice.
      if (word.size() > 9 && q % 8 != 0) continue;
      ASSERT_NO_FATAL_FAILURE(ExpectCloseSpellings(dictionary, words, text.Mutate(word)));
      ASSERT_NO_FATAL_FAILURE(
          ExpectMatches(dictionary, words, text.PatternFrom(text.Mutate(word))));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectCloseSpellings(dictionary, words, text.Word(text.Below(9))));
    ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary, words, text.Word(1 + text.Below(4))));
  }
}

// Patterns whose expanded form ("+" counts two) needs sets of positions of each width the
// walk has: up to 63 bytes, up to 127, up to 255 and up to 510.
TEST(DifferentialSearch, PatternsOfEveryWidth) {
  RandomText text(31);
  const int widthEnds[] = {63, 127, 255, 510};
  for (int round = 0; round < 12; ++round) {
    std::vector<std::string> words = text.WordSet();
    for (const int length : {40, 70, 100, 130, 200, 255}) {
      const std::string word = text.Word(length);
      words.push_back(word);
      words.push_back(text.Mutate(word));
    }
    const std::set<std::string> distinct(words.begin(), words.end());
    words.assign(distinct.begin(), distinct.end());
    const auto image = test::ImageOfWords(words);
    const Dictionary dictionary = test::AttachImage(image);
    for (int width = 0; width < 4; ++width) {
      const int shortest = width == 0 ? 1 : widthEnds[width - 1] + 1;
      int found = 0;
      for (int tries = 0; tries < 400 && found < 3; ++tries) {
        std::string pattern = text.PatternFrom(text.Mutate(text.Pick(words)));
        // Past 255 bytes only with many "+": a word with half its bytes made "+".
        if (width == 3) {
          pattern = text.Pick(words);
          for (char& ch : pattern) ch = text.Below(2) == 0 ? '+' : ch;
        }
        const int expanded =
            static_cast<int>(pattern.size() + std::count(pattern.begin(), pattern.end(), '+'));
        if (expanded < shortest || expanded > widthEnds[width]) continue;
        ++found;
        ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary, words, pattern));
      }
      EXPECT_GT(found, 0) << "no pattern up to " << widthEnds[width] << " bytes";
    }
  }
}

// Bit 8 of a cell is ignored by every reader: setting it on every cell changes no listing.
TEST(DifferentialSearch, Bit8OfACellChangesNoListing) {
  RandomText text(99);
  const std::vector<std::string> words = text.WordSet();
  auto image = test::ImageOfWords(words);
  for (std::size_t i = 3; i < image.size(); ++i) image[i] |= 0x100;
  const Dictionary dictionary = test::AttachImage(image);
  for (int q = 0; q < 100; ++q) {
    const std::string& word = text.Pick(words);
    ASSERT_NO_FATAL_FAILURE(ExpectCloseSpellings(dictionary, words, text.Mutate(word)));
    ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary, words, text.PatternFrom(word)));
  }
}

class AmericanEnglishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (english_.words.empty()) {
      GTEST_SKIP() << "/usr/share/dict/american-english is not installed";
    }
    dictionary_ = test::AttachImage(english_.image);
  }

  const test::CompiledWordList& english_ = test::CompiledSystemWordList("american-english");
  const std::vector<std::string>* const list_ = &english_.words;
  Dictionary dictionary_;
};

TEST_F(AmericanEnglishTest, CloseSpellingsAgreeWithBruteForce) {
  RandomText text(42);
  for (int q = 0; q < 1000; ++q) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectCloseSpellings(dictionary_, *list_, text.Mutate(text.Pick(*list_))));
  }
}

TEST_F(AmericanEnglishTest, PatternsAgreeWithBruteForce) {
  // Most patterns walk much of the trie: fewer of them.
  RandomText text(43);
  for (int q = 0; q < 25; ++q) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectMatches(dictionary_, *list_, text.PatternFrom(text.Pick(*list_))));
  }
  for (const char* pattern : {"*a*e*i*", "b?t", "c+t", "*tion", "?", "*'s", "*"}) {
    ASSERT_NO_FATAL_FAILURE(ExpectMatches(dictionary_, *list_, pattern));
  }
}

// A bundled dictionary of another code page, as the build made it, and the distinct words of
// its list in that code page.
class BundledDictionaryTest : public ::testing::Test {
 protected:
  void Open(const std::string& name, const std::string& list, const char* codePage) {
    const std::string path = std::string(VELK_DICT_DIR) + "/" + name + ".bin";
    if (!std::filesystem::exists(path))
      GTEST_SKIP() << "/usr/share/dict/" << list << " is not installed";
    dictionary_ = test::OpenFile(path);
    ASSERT_EQ(dictionary_.codePage().name(), codePage);
    std::ifstream in("/usr/share/dict/" + list);
    for (std::string line; std::getline(in, line);) {
      bool lossless = false;
      std::string word = dictionary_.codePage().FromUtf8(line, &lossless);
      if (!word.empty() && lossless) words_.push_back(std::move(word));
    }
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  }

  // Random close-spelling queries and patterns from the list's words, then the patterns given
  // (UTF-8).
  void Compare(unsigned seed, int queries, int patterns, const std::vector<std::string>& fixed) {
    RandomText text(seed, dictionary_.codePage());
    for (int q = 0; q < queries; ++q) {
      ASSERT_NO_FATAL_FAILURE(
          ExpectCloseSpellings(dictionary_, words_, text.Mutate(text.Pick(words_))));
    }
    for (int q = 0; q < patterns; ++q) {
      ASSERT_NO_FATAL_FAILURE(
          ExpectMatches(dictionary_, words_, text.PatternFrom(text.Pick(words_))));
    }
    for (const std::string& pattern : fixed) {
      ASSERT_NO_FATAL_FAILURE(
          ExpectMatches(dictionary_, words_, dictionary_.codePage().FromUtf8(pattern)));
    }
  }

  Dictionary dictionary_;
  std::vector<std::string> words_;
};

TEST_F(BundledDictionaryTest, PolishAgreesWithBruteForce) {
  Open("polish", "polish", "WINDOWS-1250");
  if (IsSkipped()) return;
  // Brute force walks all 4.3 million words for each query: a few suffice.
  Compare(1250, 60, 4,
          {"\xC5\x81\xC3\xB3"
           "d?",
           "*\xC5\x9A\xC4\x86", "\xC5\xBB\xC3\x93\xC5\x81+"});
}

TEST_F(BundledDictionaryTest, UkrainianAgreesWithBruteForce) {
  Open("ukrainian", "ukrainian", "WINDOWS-1251");
  if (IsSkipped()) return;
  Compare(1251, 120, 6, {"\xD0\x96\xD0\xA3?", "*\xD0\x87\xD0\x9D\xD0\x90", "\xD2\x91+\xD0\xBA"});
}

}  // namespace
}  // namespace velk
