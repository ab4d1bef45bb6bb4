// Word lookup: the case rules, the limits, and a brute-force oracle.
#include "engine/word_lookup.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/dictionary.h"
#include "velk/code_page.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

struct LookupCase {
  std::vector<std::string> dictionary;
  std::string word;
  int eitherCase;  // expected with caseSensitive 0
  int exactCase;   // expected with caseSensitive 1
};

void ExpectLookups(const std::vector<LookupCase>& cases) {
  for (const auto& c : cases) {
    const auto image = test::ImageOfWords(c.dictionary);
    test::AttachImage(image);
    caseSensitive = 0;
    EXPECT_EQ(WordExists(c.word.c_str()), c.eitherCase) << "either case: " << c.word;
    caseSensitive = 1;
    EXPECT_EQ(WordExists(c.word.c_str()), c.exactCase) << "exact case: " << c.word;
    UnloadDictionary();
  }
  caseSensitive = 0;
}

TEST(WordLookup, CaseRules) {
  ExpectLookups({
      {{"cat"}, "cat", 1, 1},
      {{"cat"}, "CAT", 1, 0},
      {{"cat"}, "Cat", 1, 0},
      {{"cat"}, "cAt", 1, 0},
      {{"Cat"}, "CAT", 1, 0},  // each position picks its case by itself
      {{"Cat"}, "cAT", 1, 0},
      {{"Cat"}, "Cat", 1, 1},
      {{"X1"}, "x1", 1, 0},    // digits match only themselves
      {{"X1"}, "x2", 0, 0},
      {{"AB", "a"}, "A", 1, 0},  // the typed case is only a prefix: backtrack to the other
      {{"AB", "a"}, "ab", 1, 0},
      {{"a-b"}, "A-B", 1, 0},
      {{"caf\xE9"}, "CAF\xC9", 1, 0},  // é / É
      {{"\x9A"}, "\x8A", 1, 0},        // š / Š
      {{"\xFF"}, "\x9F", 1, 0},        // ÿ / Ÿ
      {{"\x8C\x9E"}, "\x9C\x8E", 1, 0},  // Œž / œŽ
      {{"\xD7"}, "\xF7", 0, 0},        // × and ÷ are no case pair
      {{"\xDF"}, "SS", 0, 0},          // ß has no single-byte upper case
      {{"\xB5"}, "\xB5", 1, 1},
  });
}

TEST(WordLookup, PrefixesLimitsAndEmptyInput) {
  const std::string w255(255, 'q');
  ExpectLookups({
      {{"table"}, "tab", 0, 0},      // only a prefix
      {{"tab"}, "table", 0, 0},      // past the end of a stored word
      {{"tab", "table"}, "tab", 1, 1},
      {{"tab"}, "", 0, 0},
      {{w255}, w255, 1, 1},
      {{w255}, w255.substr(1), 0, 0},
      {{w255}, w255 + "q", 0, 0},
  });
}

TEST(WordLookup, NothingLoadedFindsNothing) {
  UnloadDictionary();
  for (int sensitive : {0, 1}) {
    caseSensitive = sensitive;
    EXPECT_EQ(WordExists("a"), 0);
    EXPECT_EQ(WordExists(""), 0);
  }
  caseSensitive = 0;
  const std::vector<std::uint32_t> noRoot = {DICT_MAGIC, 1, NO_NODE, 'a' | END_OF_WORD};
  test::AttachImage(noRoot);
  EXPECT_EQ(WordExists("a"), 0);
  UnloadDictionary();
}

// Brute force: a query exists when some stored word equals it byte by byte, each byte as
// typed or (either case) its other case.
bool Oracle(const std::set<std::string>& words, const std::string& q, bool sensitive) {
  for (const auto& w : words) {
    if (w.size() != q.size()) continue;
    bool same = true;
    for (size_t i = 0; i < w.size() && same; ++i) {
      const auto a = static_cast<unsigned char>(w[i]), b = static_cast<unsigned char>(q[i]);
      same = a == b || (!sensitive && a == OtherCaseByte(b));
    }
    if (same) return true;
  }
  return false;
}

TEST(WordLookup, AgreesWithBruteForceOnRandomDictionaries) {
  std::mt19937 rng(7);
  // Few letters, both cases, code-page letters and a digit, so queries often hit.
  const std::string alphabet = "aAbB1\xE9\xC9\x9A\x8A\xFF\x9F";
  auto randomWord = [&](size_t maxLength) {
    std::string w(1 + rng() % maxLength, ' ');
    for (auto& ch : w) ch = alphabet[rng() % alphabet.size()];
    return w;
  };
  for (int round = 0; round < 20; ++round) {
    std::set<std::string> words;
    for (int i = 0; i < 300; ++i) words.insert(randomWord(6));
    const auto image = test::ImageOfWords({words.begin(), words.end()});
    test::AttachImage(image);
    for (int i = 0; i < 500; ++i) {
      const std::string q = randomWord(6);
      for (int sensitive : {0, 1}) {
        caseSensitive = sensitive;
        EXPECT_EQ(WordExists(q.c_str()) == 1, Oracle(words, q, sensitive))
            << "query " << test::Printable(q) << " sensitive " << sensitive;
      }
    }
  }
  caseSensitive = 0;
  UnloadDictionary();
}

// Bit 8 is ignored by every reader: set it in every cell of a real dictionary.
TEST(WordLookup, BitEightChangesNothing) {
  auto words = test::SystemWordList("american-english");
  if (words.empty()) GTEST_SKIP() << "wamerican is not installed";
  words.resize(20000);
  const auto plain = test::ImageOfWords(words);
  auto marked = plain;
  for (size_t i = 3; i < marked.size(); ++i) marked[i] |= 0x100;
  std::mt19937 rng(3);
  std::vector<std::string> queries = words;
  for (int i = 0; i < 2000; ++i) {
    std::string q = words[rng() % words.size()];
    q[rng() % q.size()] ^= 0x20;  // flips case, or makes a near miss
    queries.push_back(q);
  }
  for (int sensitive : {0, 1}) {
    caseSensitive = sensitive;
    std::vector<int> a, b;
    test::AttachImage(plain);
    for (const auto& q : queries) a.push_back(WordExists(q.c_str()));
    test::AttachImage(marked);
    for (const auto& q : queries) b.push_back(WordExists(q.c_str()));
    EXPECT_EQ(a, b);
  }
  caseSensitive = 0;
  UnloadDictionary();
}

}  // namespace
}  // namespace velk
