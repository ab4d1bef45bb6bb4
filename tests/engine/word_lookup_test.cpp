// Word lookup: the case rules, the limits, and a brute-force oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "builder/dictionary_builder.h"
#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/code_page.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

struct LookupCase {
  std::vector<std::string> dictionary;
  std::string word;
  bool eitherCase;  // expected in CaseMode::kEitherCase
  bool exactCase;   // expected in CaseMode::kExactCase
};

void ExpectLookups(const std::vector<LookupCase>& cases) {
  for (const auto& c : cases) {
    const auto image = test::ImageOfWords(c.dictionary);
    const Dictionary dictionary = test::AttachImage(image);
    EXPECT_EQ(WordExists(dictionary, c.word, CaseMode::kEitherCase), c.eitherCase)
        << "either case: " << c.word;
    EXPECT_EQ(WordExists(dictionary, c.word, CaseMode::kExactCase), c.exactCase)
        << "exact case: " << c.word;
  }
}

TEST(WordLookup, EitherCaseMatchesEachPositionByItself) {
  ExpectLookups({
      {{"cat"}, "cat", true, true},
      {{"cat"}, "CAT", true, false},
      {{"cat"}, "Cat", true, false},
      {{"cat"}, "cAt", true, false},
      {{"Cat"}, "CAT", true, false},  // each position picks its case by itself
      {{"Cat"}, "cAT", true, false},
      {{"Cat"}, "Cat", true, true},
      {{"X1"}, "x1", true, false},  // digits match only themselves
      {{"X1"}, "x2", false, false},
      {{"AB", "a"}, "A", true, false},  // the typed case is only a prefix: backtrack to the other
      {{"AB", "a"}, "ab", true, false},
      {{"a-b"}, "A-B", true, false},
      {{"caf\xE9"}, "CAF\xC9", true, false},    // é / É
      {{"\x9A"}, "\x8A", true, false},          // š / Š
      {{"\xFF"}, "\x9F", true, false},          // ÿ / Ÿ
      {{"\x8C\x9E"}, "\x9C\x8E", true, false},  // Œž / œŽ
      {{"\xD7"}, "\xF7", false, false},         // × and ÷ are no case pair
      {{"\xDF"}, "SS", false, false},           // ß has no single-byte upper case
      {{"\xB5"}, "\xB5", true, true},
  });
}

// The case rule of prose: a lower-case entry stands Capitalised and in capitals, a
// Capitalised one in capitals, any other entry only as written; a word in any other mixture
// of cases only as written.
TEST(WordLookup, ProseCaseFollowsTheRuleOfRunningText) {
  const std::vector<std::string> words = {"the",     "Paris",   "McDonald", "iPhone",
                                          "caf\xE9", "o'clock", "NASA",     "a"};
  const auto image = test::ImageOfWords(words);
  const Dictionary dictionary = test::AttachImage(image);
  const struct {
    std::string word;
    bool known;
  } cases[] = {
      {"the", true},       {"The", true},       {"THE", true},      {"tHe", false},
      {"thE", false},      {"THe", false},      {"Paris", true},    {"PARIS", true},
      {"paris", false},    {"pARIS", false},    {"McDonald", true}, {"MCDONALD", false},
      {"Mcdonald", false}, {"mcdonald", false}, {"iPhone", true},   {"IPhone", false},
      {"IPHONE", false},   {"Iphone", false},   {"CAF\xC9", true},  {"Caf\xE9", true},
      {"O'CLOCK", true},   {"O'clock", true},   {"NASA", true},     {"Nasa", false},
      {"nasa", false},     {"A", true},         {"a", true},        {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordExists(dictionary, c.word, CaseMode::kProseCase), c.known) << c.word;
  }
  // In Windows-1254, capital I's small letter is dotless ı, and İ's is i.
  std::vector<std::uint32_t> turkish;
  BuildStats stats;
  Error error;
  ASSERT_TRUE(BuildDictionaryImage({"\xFDs\xFDk", "iyi"}, &turkish, &stats, &error,
                                   *CodePage::Named("WINDOWS-1254")))
      << error.message;
  const Dictionary inTurkish = test::AttachImage(turkish);
  EXPECT_TRUE(WordExists(inTurkish, "ISIK", CaseMode::kProseCase));       // ışık
  EXPECT_TRUE(WordExists(inTurkish, "\xDDY\xDD", CaseMode::kProseCase));  // İYİ
  EXPECT_FALSE(WordExists(inTurkish, "IYI", CaseMode::kProseCase));
}

TEST(WordLookup, PrefixesLimitsAndEmptyInput) {
  const std::string w255(255, 'q');
  ExpectLookups({
      {{"table"}, "tab", false, false},  // only a prefix
      {{"tab"}, "table", false, false},  // past the end of a stored word
      {{"tab", "table"}, "tab", true, true},
      {{"tab"}, "", false, false},
      {{w255}, w255, true, true},
      {{w255}, w255.substr(1), false, false},
      {{w255}, w255 + "q", false, false},
  });
}

TEST(WordLookup, EmptyDictionaryFindsNothing) {
  const Dictionary empty;
  for (const CaseMode mode : test::kBothCaseModes) {
    EXPECT_FALSE(WordExists(empty, "a", mode));
    EXPECT_FALSE(WordExists(empty, "", mode));
  }
  const std::vector<std::uint32_t> noRoot = {kDictionaryMagic, 1, kNoNode, 'a' | kEndOfWord};
  const Dictionary rootless = test::AttachImage(noRoot);
  EXPECT_FALSE(WordExists(rootless, "a", CaseMode::kEitherCase));
}

// Brute force: a query exists when some stored word equals it byte by byte, each byte as
// typed or (either case) its other case.
bool Oracle(const std::set<std::string>& words, const std::string& q, bool sensitive) {
  for (const auto& w : words) {
    if (w.size() != q.size()) continue;
    bool same = true;
    for (size_t i = 0; i < w.size() && same; ++i) {
      const auto a = static_cast<unsigned char>(w[i]), b = static_cast<unsigned char>(q[i]);
      same = a == b || (!sensitive && a == CodePage::Windows1252().OtherCase(b));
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
    const Dictionary dictionary = test::AttachImage(image);
    for (int i = 0; i < 500; ++i) {
      const std::string q = randomWord(6);
      for (const CaseMode mode : test::kBothCaseModes) {
        const bool sensitive = mode == CaseMode::kExactCase;
        EXPECT_EQ(WordExists(dictionary, q, mode), Oracle(words, q, sensitive))
            << "query " << test::Printable(q) << " sensitive " << sensitive;
      }
    }
  }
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
  const Dictionary plainDictionary = test::AttachImage(plain);
  const Dictionary markedDictionary = test::AttachImage(marked);
  for (const CaseMode mode : test::kBothCaseModes) {
    std::vector<bool> a, b;
    for (const auto& q : queries) a.push_back(WordExists(plainDictionary, q, mode));
    for (const auto& q : queries) b.push_back(WordExists(markedDictionary, q, mode));
    EXPECT_EQ(a, b);
  }
}

// Letter cases follow the file's language, not its code page: in Windows-1254 a Swedish
// file pairs I with i, a Turkish one I with ı and İ with i; so do the searches.
TEST(WordLookup, CasesOfWindows1254FollowTheLanguage) {
  const CodePage& page = *CodePage::Named("WINDOWS-1254");
  const struct {
    const char* tag;
    const char* word;
    CaseMode mode;
    bool exists;
  } cases[] = {
      {"sv", "INTE", CaseMode::kProseCase, true},   {"sv", "Inte", CaseMode::kProseCase, true},
      {"sv", "INTE", CaseMode::kEitherCase, true},  {"sv", "IRMAK", CaseMode::kProseCase, false},
      {"sv", "İnte", CaseMode::kEitherCase, false}, {"tr", "IRMAK", CaseMode::kProseCase, true},
      {"tr", "İNTE", CaseMode::kProseCase, true},   {"tr", "INTE", CaseMode::kProseCase, false},
      {"tr", "INTE", CaseMode::kEitherCase, false}, {"", "IRMAK", CaseMode::kEitherCase, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words{page.FromUtf8("inte"), page.FromUtf8("ırmak")};
    std::sort(words.begin(), words.end());
    std::vector<std::uint32_t> image;
    BuildStats stats;
    Error error;
    const DictionaryLanguage language =
        *c.tag == '\0' ? DictionaryLanguage{} : DictionaryLanguage{c.tag, "Some language"};
    ASSERT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page, language))
        << error.message;
    const auto dictionary = Dictionary::Attach(image.data(), image.size() * 4, &error);
    ASSERT_TRUE(dictionary) << error.message;
    EXPECT_EQ(WordExists(*dictionary, page.FromUtf8(c.word), c.mode), c.exists)
        << c.tag << " " << c.word << " " << static_cast<int>(c.mode);
    if (c.mode == CaseMode::kEitherCase) {
      SuggestionList list;
      MatchPattern(*dictionary, page.FromUtf8(c.word), c.mode, list);
      EXPECT_EQ(list.number_suggestions(), c.exists ? 1 : 0) << c.tag << " " << c.word;
    }
  }
}

}  // namespace
}  // namespace velk
