// Corrections for running text: the wider close-spellings search they gather from (against
// brute force), each ranking rule on a small dictionary where the plain close spellings put
// the wrong word first, and how often the word meant comes first for common misspellings on
// the bundled English dictionary.
#include "velk/corrections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "builder/dictionary_builder.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

using test::Listing;

// The optimal-string-alignment distance (a swap of neighbours is one edit, each byte edited
// once), bytes compared through fold.
int SwapDistance(const std::string& a, const std::string& b, auto fold) {
  const std::size_t n = a.size(), m = b.size();
  thread_local std::vector<std::vector<int>> d;
  if (d.size() < n + 1) d.resize(n + 1);
  for (auto& row : d) row.resize(std::max(row.size(), m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const bool same = fold(a[i - 1]) == fold(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j - 1] + (same ? 0 : 1), d[i - 1][j] + 1, d[i][j - 1] + 1});
      if (i > 1 && j > 1 && fold(a[i - 1]) == fold(b[j - 2]) && fold(a[i - 2]) == fold(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

Listing WithinByBruteForce(const std::vector<std::string>& words, const std::string& query,
                           int limit, CaseMode mode, const CodePage& page) {
  const auto fold = [&](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return mode == CaseMode::kExactCase ? byte : page.ToLower(byte);
  };
  Listing listing;
  for (const std::string& word : words) {
    const auto gap = static_cast<long>(word.size()) - static_cast<long>(query.size());
    if (gap > limit || -gap > limit) continue;
    const int distance = SwapDistance(query, word, fold);
    if (distance <= limit) listing.push_back({word, distance});
  }
  std::sort(listing.begin(), listing.end(), [](const test::Listed& a, const test::Listed& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.word < b.word;
  });
  return listing;
}

Listing WithinOf(const Dictionary& dictionary, const std::string& query, int limit, CaseMode mode) {
  SuggestionList list;
  FindCloseSpellingsWithin(dictionary, query, mode, {limit, true, true}, list);
  return test::TakeListing(list);
}

// Swaps and letters after the end, at distances 1 and 2, in both case modes, for words of the
// English list with random slips (swaps among them) and for a few made-up words.
TEST(CloseSpellingsWithin, FindsEveryWordWithinTheSwapDistance) {
  const test::CompiledWordList& english = test::CompiledSystemWordList("american-english");
  if (english.words.empty()) GTEST_SKIP() << "wamerican is not installed";
  const Dictionary dictionary = test::AttachImage(english.image);
  std::mt19937 random(20261218);
  const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int round = 0; round < 40; ++round) {
    std::string query = english.words[below(english.words.size())];
    for (int slips = 1 + static_cast<int>(below(2)); slips > 0; --slips) {
      const std::size_t at = below(query.size());
      switch (below(4)) {
        case 0:
          if (at + 1 < query.size()) std::swap(query[at], query[at + 1]);
          break;
        case 1:
          query.erase(at, 1);
          break;
        case 2:
          query.insert(query.begin() + static_cast<long>(at), static_cast<char>('a' + below(26)));
          break;
        default:
          query[at] = static_cast<char>('a' + below(26));
      }
    }
    if (query.empty()) continue;
    for (const CaseMode mode : test::kBothCaseModes) {
      const Listing two = WithinByBruteForce(english.words, query, 2, mode, dictionary.codePage());
      Listing one;
      std::copy_if(two.begin(), two.end(), std::back_inserter(one),
                   [](const test::Listed& listed) { return listed.distance <= 1; });
      ASSERT_EQ(WithinOf(dictionary, query, 2, mode), two) << query << " within 2";
      ASSERT_EQ(WithinOf(dictionary, query, 1, mode), one) << query << " within 1";
    }
  }
}

TEST(CloseSpellingsWithin, ReachOutsideTheLimitsFindsNothing) {
  const auto image = test::ImageOfWords({"a", "ab", "ba"});
  const Dictionary dictionary = test::AttachImage(image);
  EXPECT_EQ(WithinOf(dictionary, "ab", 0, CaseMode::kExactCase), (Listing{{"ab", 0}}));
  EXPECT_EQ(WithinOf(dictionary, "ab", -1, CaseMode::kExactCase), Listing{});
  EXPECT_EQ(WithinOf(dictionary, "ab", kMaxReachDistance + 1, CaseMode::kExactCase), Listing{});
}

// Each rule against the close spellings' order (distance, then bytes), which gets it wrong.
TEST(Corrections, EachRulePutsTheLikelyWordFirst) {
  const struct {
    const char* rule;
    std::vector<std::string> words;
    std::string typed;
    std::vector<std::string> first;  // the corrections' beginning
  } cases[] = {
      {"a swap of neighbours is one edit", {"weird", "wired", "wield", "weir"}, "wierd", {"weird"}},
      {"a swap, not a substitution of the same cost",
       {"their", "tier", "thief", "Thieu", "shier"},
       "thier",
       {"their"}},
      {"ie for ei is the cheapest swap",
       {"receive", "relieve", "Recife", "believe", "recede"},
       "recieve",
       {"receive", "relieve"}},
      {"a lower-case word ranks lower-case entries before names",
       {"Abel", "Babel", "Mabel", "babel", "label", "table"},
       "tabel",
       {"table", "babel", "label", "Abel"}},
      {"a Capitalised word gets lower-case entries Capitalised",
       {"Abel", "label", "table"},
       "Tabel",
       {"Table", "Label", "Abel"}},
      {"a Capitalised word gets common words before names at equal cost",
       {"Th", "the", "ten"},
       "Teh",
       {"The", "Th"}},
      {"a word in capitals gets its corrections in capitals, each once",
       {"mobile", "Mobile", "noble"},
       "MOBLE",
       {"MOBILE", "NOBLE"}},
      {"a case difference alone comes first", {"Paris", "pairs", "parts"}, "paris", {"Paris"}},
      {"a doubled letter is cheap",
       {"occurred", "occupied", "cured", "occur"},
       "occured",
       {"occurred"}},
      {"a vowel for a vowel is cheap",
       {"separate", "desperate", "operate"},
       "seperate",
       {"separate"}},
      {"a keyboard neighbour is cheap", {"ward", "word"}, "wprd", {"word", "ward"}},
      {"letters that sound alike are cheap", {"license", "lenience"}, "lisense", {"license"}},
      {"the first letter is seldom wrong", {"cat", "gap"}, "gat", {"gap", "cat"}},
      {"a short word reaches two edits when one finds little", {"tongue"}, "tounge", {"tongue"}},
      {"a letter after the end", {"column", "calm"}, "colum", {"column"}},
  };
  for (const auto& c : cases) {
    const auto image = test::ImageOfWords(c.words);
    const Dictionary dictionary = test::AttachImage(image);
    std::vector<std::string> got = FindCorrections(dictionary, c.typed);
    got.resize(std::min(got.size(), c.first.size()));
    EXPECT_EQ(got, c.first) << c.rule;
  }
}

TEST(Corrections, CountAndLimits) {
  const auto image = test::ImageOfWords({"cat", "cut", "cot", "at", "bat", "hat", "mat", "rat",
                                         "sat", "vat", "fat", "pat", "eat", "oat", "tat"});
  const Dictionary dictionary = test::AttachImage(image);
  // Thirteen words one edit from xat; c and s are x's neighbours on the keyboard.
  EXPECT_EQ(FindCorrections(dictionary, "xat").size(), kDefaultCorrectionCount);
  EXPECT_EQ(FindCorrections(dictionary, "xat", 2), (std::vector<std::string>{"cat", "sat"}));
  EXPECT_EQ(FindCorrections(dictionary, "xat", 0), std::vector<std::string>{});
  EXPECT_EQ(FindCorrections(dictionary, ""), std::vector<std::string>{});
  EXPECT_EQ(FindCorrections(dictionary, std::string(256, 'a')), std::vector<std::string>{});
  EXPECT_EQ(FindCorrections(Dictionary(), "cat"), std::vector<std::string>{});
  std::stop_source stopped;
  stopped.request_stop();
  EXPECT_EQ(FindCorrections(dictionary, "xat", 10, stopped.get_token()),
            std::vector<std::string>{});
}

// A dictionary of UTF-8 words in the code page, of the language of tag.
std::vector<std::uint32_t> ImageOf(const std::vector<std::string>& utf8, const char* codePage,
                                   const std::string& tag) {
  const CodePage& page = *CodePage::Named(codePage);
  std::vector<std::string> words;
  for (const std::string& word : utf8) words.push_back(page.FromUtf8(word));
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  EXPECT_TRUE(BuildDictionaryImage(words, &image, &stats, &error, page, {tag, tag})) << tag;
  return image;
}

// Lost and changed diacritics cost less than any other slip, and each language's confusions
// little; words with every diacritic lost, or a confusion of two letters for one, are found
// though they lie beyond the edits the search reaches. Real words, with their neighbours in
// the language that plain edit costs put first.
TEST(Corrections, LostAccentsAndConfusionsCostLittle) {
  const struct {
    const char* codePage;
    std::string tag;
    std::vector<std::string> words;
    std::string typed;
    std::string first;
  } cases[] = {
      {"WINDOWS-1250", "pl", {"wartości", "wartość", "warto", "wartom"}, "wartosc", "wartość"},
      {"WINDOWS-1250", "pl", {"znakowa", "znakowe", "znaków", "znakowi"}, "znakow", "znaków"},
      {"WINDOWS-1250", "pl", {"ubycie", "umycie", "użycie", "uczycie"}, "uzycie", "użycie"},
      {"WINDOWS-1250", "pl", {"urzecie", "użycie", "ujrzycie"}, "urzycie", "użycie"},
      {"WINDOWS-1250", "pl", {"pay", "psy", "przy"}, "pży", "przy"},
      {"WINDOWS-1250", "pl", {"blendom", "blondem", "błędem"}, "błendem", "błędem"},
      {"WINDOWS-1250", "pl", {"danych", "dany", "dana"}, "danyh", "danych"},
      {"WINDOWS-1250", "cs", {"klec", "klíč", "klice"}, "klic", "klíč"},
      {"WINDOWS-1250", "cs", {"příliš", "pilis", "prales"}, "prilis", "příliš"},
      {"WINDOWS-1250", "cs", {"více", "vice", "vůce"}, "výce", "více"},
      {"WINDOWS-1252", "de", {"dass", "das", "da"}, "daß", "dass"},
      {"WINDOWS-1252", "de", {"Straße", "Strafe", "Trasse"}, "Strasse", "Straße"},
      {"WINDOWS-1252", "de", {"ändern", "andern", "Adern"}, "aendern", "ändern"},
      {"WINDOWS-1252", "de", {"für", "fur", "fier"}, "fuer", "für"},
      {"WINDOWS-1252", "fr", {"tête", "tette", "tête-à-tête"}, "tete", "tête"},
      {"WINDOWS-1252", "fr", {"français", "franchis"}, "francais", "français"},
      {"WINDOWS-1252", "es", {"mañana", "manzana", "mana"}, "manana", "mañana"},
      {"WINDOWS-1252", "es", {"contraseña", "contrasta"}, "contrasena", "contraseña"},
      {"WINDOWS-1251", "ru", {"файл", "фал", "фил"}, "фаил", "файл"},
      {"WINDOWS-1251", "ru", {"ещё", "еще", "щё"}, "ещe", "ещё"},
      // A confusion of another language costs as much as any slip.
      {"WINDOWS-1252", "en", {"buy", "bay", "bye"}, "bue", "buy"},
  };
  for (const auto& c : cases) {
    const auto image = ImageOf(c.words, c.codePage, c.tag);
    const Dictionary dictionary = test::AttachImage(image);
    const CodePage& page = dictionary.codePage();
    const std::vector<std::string> got = FindCorrections(dictionary, page.FromUtf8(c.typed));
    ASSERT_FALSE(got.empty()) << c.tag << ": " << c.typed;
    EXPECT_EQ(page.ToUtf8(got.front()), c.first) << c.tag << ": " << c.typed;
  }
}

// How often the corrections of a list of bench/slips (slip TAB word meant, UTF-8) put the
// word meant first and in the first three, and the slips for which they do not.
struct SlipScore {
  int total = 0, first = 0, topThree = 0;
  std::string notFirst, notTopThree;  // the slips, each after a space
};

SlipScore ScoreSlips(const Dictionary& dictionary, const std::string& listName) {
  const CodePage& page = dictionary.codePage();
  std::ifstream list(std::string(VELK_SOURCE_DIR "/bench/slips/") + listName);
  SlipScore score;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::string typed = line.substr(0, tab), meant = page.FromUtf8(line.substr(tab + 1));
    const std::vector<std::string> got = FindCorrections(dictionary, page.FromUtf8(typed));
    const auto at = std::find(got.begin(), got.end(), meant) - got.begin();
    ++score.total;
    score.first += at == 0;
    score.topThree += at < 3;
    if (at != 0) score.notFirst += " " + typed;
    if (at >= 3) score.notTopThree += " " + typed;
  }
  return score;
}

// The slips of bench/slips (lost accents and confused letters of the commonest words of the
// translated messages of five languages) on the bundled dictionaries: the word meant comes
// first at least as often as hunspell 1.7.1 and aspell 0.60.8 put it first with their own
// dictionaries (docs/performance-design.md), and in the first three for 95%.
TEST(Corrections, LostAccentsOnTheBundledDictionaries) {
  const struct {
    const char* language;
    const char* dictionary;
    int bestPeer;  // the more of hunspell's and aspell's right-first counts, of 60
  } languages[] = {
      {"pl", "polish", 50}, {"cs", "czech", 43},   {"de", "german", 50},
      {"fr", "french", 55}, {"es", "spanish", 51},
  };
  for (const auto& l : languages) {
    const std::string path = std::string(VELK_DICT_DIR "/") + l.dictionary + ".bin";
    if (!std::ifstream(path)) continue;  // compiled only where its word list is installed
    const Dictionary dictionary = test::OpenFile(path);
    const SlipScore score = ScoreSlips(dictionary, std::string(l.language) + ".tsv");
    ASSERT_GT(score.total, 0) << l.language;
    EXPECT_EQ(score.total, 60) << l.language;
    EXPECT_GE(score.first, l.bestPeer) << l.language << ", not first:" << score.notFirst;
    EXPECT_GE(score.topThree * 100, score.total * 95)
        << l.language << ", not first:" << score.notFirst;
  }
}

// The compound slips of bench/slips (one slip in each of the commonest compounds of the
// translated messages of six languages, made by bench/make-compound-slips) on the bundled
// dictionaries: the compound meant comes first about as often as hunspell 1.7.1 puts it first
// with its own dictionary (at least 95% of its count), and in the first three at least as
// often as hunspell and for 80% (docs/hunspell-dictionaries.md).
TEST(Corrections, CompoundSlipsOnTheBundledDictionaries) {
  const struct {
    const char* language;
    const char* dictionary;
    int hunspellFirst, hunspellTopThree;  // of 150
  } languages[] = {
      {"de", "german", 132, 146},
      {"nl", "dutch", 133, 137},
      {"sv", "swedish", 0, 0},
      {"da", "danish", 0, 0},
      {"nb", "norwegian-bokmaal", 125, 142},
      {"et", "estonian", 70, 102},
  };
  for (const auto& l : languages) {
    const std::string path = std::string(VELK_DICT_DIR "/") + l.dictionary + ".bin";
    if (!std::ifstream(path)) continue;  // compiled only where its hunspell dictionary is installed
    if (std::string_view(VELK_COMPOUND_BUILT).find(std::string(",") + l.dictionary + ",") ==
        std::string_view::npos) {
      continue;  // made from its word list in this build
    }
    const Dictionary dictionary = test::OpenFile(path);
    const SlipScore score = ScoreSlips(dictionary, std::string(l.language) + "-compounds.tsv");
    ASSERT_GT(score.total, 0) << l.language;
    EXPECT_EQ(score.total, 150) << l.language;
    EXPECT_GE(score.first * 100, l.hunspellFirst * 95) << l.language;
    EXPECT_GE(score.topThree, l.hunspellTopThree)
        << l.language << ", not in the first three:" << score.notTopThree;
    EXPECT_GE(score.topThree * 100, score.total * 80)
        << l.language << ", not in the first three:" << score.notTopThree;
  }
}

// The list in bench/misspellings.tsv on the bundled dictionary. aspell 0.60.8 with en_US
// puts the word meant first for 350 of the 389 and in the first three for 387 (see
// docs/performance.md): Velk must do at least as well first, and reach 95% in the first three.
TEST(Corrections, CommonMisspellingsOnTheBundledEnglish) {
  const Dictionary dictionary = test::OpenFile(VELK_DICT_DIR "/english.bin");
  std::ifstream list(VELK_SOURCE_DIR "/bench/misspellings.tsv");
  ASSERT_TRUE(list) << "bench/misspellings.tsv";
  int total = 0, first = 0, topThree = 0;
  std::string misses;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    const std::string typed = line.substr(0, tab), meant = line.substr(tab + 1);
    const std::vector<std::string> got = FindCorrections(dictionary, typed);
    const auto at = std::find(got.begin(), got.end(), meant) - got.begin();
    ++total;
    first += at == 0;
    topThree += at < 3;
    if (at != 0) misses += " " + typed;
  }
  EXPECT_EQ(total, 389);
  EXPECT_GE(first, 350) << "not first:" << misses;
  EXPECT_GE(topThree * 100, total * 95) << "not first:" << misses;
}

}  // namespace
}  // namespace velk
