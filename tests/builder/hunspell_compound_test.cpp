// Compounds and the rules a lookup applies, on small hand-made dictionaries, one rule of
// hunspell's each: the words each fixture names, and every string of two or three forms of its
// stems joined, answer in a lookup as libhunspell answers them with the same .aff and .dic.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "builder/hunspell/form_compiler.h"
#include "builder/hunspell/hunspell_dictionary.h"
#include "engine/compound_rules.h"
#include "tests/support/hunspell_oracle.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/corrections.h"
#include "velk/search.h"

namespace velk {
namespace {

using hunspell::HunspellDictionary;
using test::LettersOf;
using test::Utf8Of;

struct Fixture {
  const char* rule;
  std::string aff, dic;
  std::vector<std::string> accepted, refused;  // as hunspell answers them
};

const Fixture kFixtures[] = {
    {"COMPOUNDFLAG joins any flagged words; COMPOUNDMIN bounds each part",
     "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDMIN 3\n",
     "4\nfoo/X\nbar/X\nba/X\nbaz\n",
     {"foobar", "barfoo", "foobarfoo", "foofoo"},
     {"fooba", "bafoo", "foobaz", "bazfoo", "foob"}},
    {"COMPOUNDBEGIN, COMPOUNDMIDDLE and COMPOUNDEND give each part its place",
     "SET UTF-8\nCOMPOUNDBEGIN B\nCOMPOUNDMIDDLE M\nCOMPOUNDEND E\nCOMPOUNDMIN 2\n",
     "3\nhaus/B\nboot/E\nmit/M\n",
     {"hausboot", "hausmitboot", "hausmitmitboot"},
     {"boothaus", "hausmit", "mitboot", "haushaus", "bootboot"}},
    {"ONLYINCOMPOUND forms and COMPOUNDPERMITFLAG suffixes: German linking s",
     "SET UTF-8\nCOMPOUNDBEGIN x\nCOMPOUNDEND z\nONLYINCOMPOUND o\nCOMPOUNDPERMITFLAG c\n"
     "COMPOUNDMIN 2\nSFX j Y 1\nSFX j 0 s/xoc .\n",
     "3\narbeit/j\nplatz/zo\nzeit/zj\n",
     {"arbeit", "arbeitsplatz", "arbeitszeit", "zeitsplatz"},
     {"arbeits", "platz", "arbeitplatz", "arbeitsarbeit"}},
    {"a suffix begins a compound and a prefix ends one only with COMPOUNDPERMITFLAG",
     "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDPERMITFLAG P\nSFX S Y 1\nSFX S 0 s .\n"
     "SFX T Y 1\nSFX T 0 t/P .\nPFX U Y 1\nPFX U 0 un .\nPFX V Y 1\nPFX V 0 ve/P .\n",
     "2\nfoo/XSTUV\nbar/XSTUV\n",
     {"barfoos", "unfoobar", "footbar", "barvefoo", "vefoobart"},
     {"foosbar", "barunfoo"}},
    {"COMPOUNDFORBIDFLAG: an affixed form that begins no compound",
     "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDFORBIDFLAG F\nCOMPOUNDPERMITFLAG P\nSFX S Y 2\n"
     "SFX S 0 s/FP .\nSFX S 0 er/P .\n",
     "2\nfoo/XS\nbar/XS\n",
     {"fooerbar", "foos", "foobars"},
     {"foosbar"}},
    {"COMPOUNDWORDMAX bounds the parts",
     "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDWORDMAX 2\n",
     "3\nfoo/X\nbar/X\nbaz/X\n",
     {"foobar", "bazfoo"},
     {"foobarbaz"}},
    {"CHECKCOMPOUNDDUP: no part twice in a row",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDDUP\n",
     "2\nfoo/X\nbar/X\n",
     {"foobar", "foobarfoo", "foofoobar"},
     {"foofoo", "barfoofoo"}},
    {"CHECKCOMPOUNDCASE: no capital at a joint",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDCASE\n",
     "3\nfoo/X\nBar/X\nbaz/X\n",
     {"foobaz", "Barfoo"},
     {"fooBar"}},
    {"CHECKCOMPOUNDTRIPLE: no three equal letters at a joint",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDTRIPLE\n",
     "3\nglass/X\nsko/X\nkoll/X\n",
     {"skoglass", "kollsko"},
     {"glasssko", "skokkoll", "glassko"}},
    {"SIMPLIFIEDTRIPLE: three equal letters written as two",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDTRIPLE\nSIMPLIFIEDTRIPLE\n",
     "3\nglass/X\nsko/X\nskola/X\n",
     {"glasskola", "skoglass"},
     {"glasssko", "glassko"}},
    {"FORBIDDENWORD: a forbidden word is no compound",
     "SET UTF-8\nCOMPOUNDFLAG X\nFORBIDDENWORD !\n",
     "3\nfoo/X\nbar/X\nfoobar/!\n",
     {"barfoo"},
     {"foobar"}},
    {"COMPOUNDMIN counts letters in an 8-bit SET",
     "SET ISO8859-1\nCOMPOUNDFLAG X\nCOMPOUNDMIN 2\n",
     "2\n\xE5\xE5/X\ntr\xE6/X\n",
     {"\xC3\xA5\xC3\xA5tr\xC3\xA6", "tr\xC3\xA6\xC3\xA5\xC3\xA5"},
     {"tr\xC3\xA6\xC3\xA5"}},
    {"CHECKSHARPS: capitals SS stand for \u00DF",
     "SET UTF-8\nCHECKSHARPS\n",
     "2\nStra\u00DFe\nma\u00DF\n",
     {"Stra\u00DFe", "STRASSE", "MASS", "ma\u00DF"},
     {"Strasse", "strasse", "mass"}},
    {"KEEPCASE: a word only in its own case",
     "SET UTF-8\nKEEPCASE K\n",
     "2\ncd/K\nhuis\n",
     {"cd", "huis", "Huis", "HUIS"},
     {"CD", "Cd"}},
    {"FORBIDDENWORD: a forbidden form stands for no other case",
     "SET UTF-8\nFORBIDDENWORD !\n",
     "2\npdf\nPDF/!\n",
     {"pdf", "Pdf"},
     {"PDF"}},
    {"FORCEUCASE: a compound that ends in such a part wants a capital first letter",
     "SET UTF-8\nFORCEUCASE A\nCOMPOUNDFLAG C\n",
     "3\nfoo/C\nbar/C\nbaz/CA\n",
     {"foobar", "Foobaz", "FOOBAZ", "foobazbar", "baz"},
     {"foobaz"}},
    {"CHECKCOMPOUNDPATTERN: no compound with these joints",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDPATTERN 2\nCHECKCOMPOUNDPATTERN nny ita\n"
     "CHECKCOMPOUNDPATTERN oo s\n",
     "4\nkonny/X\nitasi/X\nfoo/X\nsanda/X\n",
     {"fooitasi", "konnyfoo", "sandafoo", "konnysanda"},
     {"konnyitasi", "foosanda"}},
    {"CHECKCOMPOUNDREP: no compound that a REP replacement makes a stored word",
     "SET UTF-8\nCOMPOUNDFLAG X\nCHECKCOMPOUNDREP\nREP 2\nREP í i\nREP ^sz s\n",
     "3\nszer/X\nvíz/X\nszerviz\n",
     {"vízszer", "szerviz", "szerszer"},
     {"szervíz"}},
    {"COMPOUNDRULE: English ordinals, with ONLYINCOMPOUND endings",
     "SET UTF-8\nCOMPOUNDMIN 1\nONLYINCOMPOUND c\nCOMPOUNDRULE 2\nCOMPOUNDRULE n*1t\n"
     "COMPOUNDRULE n*mp\n",
     "12\n0/nm\n1/n1\n1st/p\n1th/tc\n2/nm\n2nd/p\n2th/tc\n3/nm\n3rd/p\n3th/tc\n4/nm\n"
     "4th/pt\n",
     {"1st", "11th", "21st", "22nd", "101st", "12th", "44th", "111th", "1234th"},
     {"11st", "21th", "1th", "12nd", "3nd"}},
    {"COMPOUNDRULE: parts of a flag once, at most once (?) or any number of times (*)",
     "SET UTF-8\nCOMPOUNDMIN 1\nCOMPOUNDRULE 1\nCOMPOUNDRULE a?bc*\n",
     "3\nfoo/a\nbar/b\nbaz/c\n",
     {"foobar", "barbaz", "foobarbazbaz"},
     {"foobaz", "bazbar", "foofoobar"}},
    {"COMPOUNDRULE with long flags in parentheses",
     "SET UTF-8\nFLAG long\nCOMPOUNDMIN 1\nCOMPOUNDRULE 1\nCOMPOUNDRULE (Aa)(Bb)*\n",
     "2\nfoo/Aa\nbar/Bb\n",
     {"foobar", "foobarbar", "foo"},
     {"barfoo", "foofoo"}},
    {"ICONV and IGNORE convert the word looked up",
     "SET UTF-8\nICONV 1\nICONV \u2019 '\nIGNORE -\n",
     "2\ncan't\nco-op\n",
     {"can't", "can\u2019t", "coop", "co-op", "c-o-o-p"},
     {"cant"}},
};

std::optional<Dictionary> Compile(const HunspellDictionary& dictionary,
                                  std::vector<std::uint32_t>* image) {
  hunspell::CompileOptions options;
  hunspell::CompileResult result;
  std::string error;
  EXPECT_TRUE(hunspell::CompileDictionary(dictionary, options, image, &result, &error)) << error;
  Error attached;
  auto opened = Dictionary::Attach(image->data(), image->size() * 4, &attached);
  EXPECT_TRUE(opened) << attached.message;
  return opened;
}

// The forms of every stem, every string of two and three of them joined, and two joined with
// three equal letters written as two.
std::set<std::u32string> Candidates(const HunspellDictionary& dictionary) {
  std::set<std::u32string> pieces;
  for (const hunspell::Stem& stem : dictionary.stems()) {
    for (const std::u32string& form : test::CandidateForms(dictionary.rules(), stem.word)) {
      pieces.insert(form);
    }
  }
  std::set<std::u32string> all = pieces;
  for (const std::u32string& a : pieces) {
    for (const std::u32string& b : pieces) {
      all.insert(a + b);
      if (a.size() >= 2 && a.back() == b.front() && a[a.size() - 2] == a.back()) {
        all.insert(a + b.substr(1));
      }
      for (const std::u32string& c : pieces) all.insert(a + b + c);
    }
  }
  return all;
}

bool VelkAccepts(const Dictionary& dictionary, std::u32string_view word) {
  bool lossless = true;
  const std::string bytes = dictionary.codePage().FromUtf8(Utf8Of(word), &lossless);
  return lossless && WordExists(dictionary, bytes, CaseMode::kProseCase);
}

TEST(HunspellCompounds, EachRuleAnswersAsHunspell) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.rule);
    HunspellDictionary hunspellDictionary;
    std::string error;
    ASSERT_TRUE(HunspellDictionary::Load(fixture.aff, "t.aff", fixture.dic, "t.dic",
                                         &hunspellDictionary, &error))
        << error;
    std::vector<std::uint32_t> image;
    const std::optional<Dictionary> dictionary = Compile(hunspellDictionary, &image);
    ASSERT_TRUE(dictionary);
    test::TempDir dir;
    auto oracle = test::HunspellOracle::WithCompounds(fixture.aff, fixture.dic, dir.path(),
                                                      hunspellDictionary.rules().encoding);
    for (const std::string& word : fixture.accepted) {
      EXPECT_TRUE(oracle.Accepts(LettersOf(word))) << "hunspell refuses " << word;
      EXPECT_TRUE(VelkAccepts(*dictionary, LettersOf(word))) << "refused: " << word;
    }
    for (const std::string& word : fixture.refused) {
      EXPECT_FALSE(oracle.Accepts(LettersOf(word))) << "hunspell accepts " << word;
      EXPECT_FALSE(VelkAccepts(*dictionary, LettersOf(word))) << "accepted: " << word;
    }
    int disagreements = 0;
    for (const std::u32string& candidate : Candidates(hunspellDictionary)) {
      // hunspell takes any number as a word, whatever its dictionary.
      if (candidate.find_first_not_of(U"0123456789") == std::u32string::npos) continue;
      const bool expected = oracle.Accepts(candidate);
      if (VelkAccepts(*dictionary, candidate) != expected && ++disagreements <= 10) {
        ADD_FAILURE() << Utf8Of(candidate) << (expected ? " refused" : " accepted")
                      << ", as hunspell does not";
      }
    }
    EXPECT_EQ(disagreements, 0);
  }
}

// The parts of each role are sorted a run at a time, as the forms are: any run length gives
// the same file to the byte.
TEST(HunspellCompounds, PartsSortedInRunsGiveTheSameFile) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.rule);
    HunspellDictionary dictionary;
    std::string error;
    ASSERT_TRUE(
        HunspellDictionary::Load(fixture.aff, "t.aff", fixture.dic, "t.dic", &dictionary, &error))
        << error;
    std::vector<std::uint32_t> whole;
    for (const std::size_t formsPerRun : {std::size_t{1} << 22, std::size_t{1}, std::size_t{3}}) {
      SCOPED_TRACE(formsPerRun);
      hunspell::CompileOptions options;
      options.formsPerRun = formsPerRun;
      hunspell::CompileResult result;
      std::vector<std::uint32_t> image;
      ASSERT_TRUE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error))
          << error;
      if (whole.empty()) {
        whole = image;
      } else {
        EXPECT_EQ(image, whole);
      }
    }
  }
}

// A file without the compound field answers as before, and one whose field is damaged is
// refused, not read as compounds it does not hold.
TEST(HunspellCompounds, FileWithoutRulesMakesNoCompounds) {
  HunspellDictionary hunspellDictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\n", "t.aff", "2\nfoo\nbar\n", "t.dic",
                                       &hunspellDictionary, &error));
  std::vector<std::uint32_t> image;
  const std::optional<Dictionary> dictionary = Compile(hunspellDictionary, &image);
  ASSERT_TRUE(dictionary);
  EXPECT_FALSE(CompoundRulesOf(*dictionary).any());
  EXPECT_TRUE(WordExists(*dictionary, "foo", CaseMode::kExactCase));
  EXPECT_FALSE(WordExists(*dictionary, "foobar", CaseMode::kExactCase));
}

TEST(HunspellCompounds, EitherCaseLookupMatchesPartsInEitherCase) {
  HunspellDictionary hunspellDictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\nCOMPOUNDFLAG X\n", "t.aff",
                                       "2\nHaus/X\nboot/X\n", "t.dic", &hunspellDictionary,
                                       &error));
  std::vector<std::uint32_t> image;
  const std::optional<Dictionary> dictionary = Compile(hunspellDictionary, &image);
  ASSERT_TRUE(dictionary);
  const struct {
    const char* word;
    CaseMode mode;
    bool exists;
  } cases[] = {
      {"Hausboot", CaseMode::kExactCase, true},  {"hausboot", CaseMode::kExactCase, false},
      {"hausBOOT", CaseMode::kEitherCase, true}, {"HAUSBOOT", CaseMode::kProseCase, true},
      {"bootHaus", CaseMode::kExactCase, true},  {"HAUSboot", CaseMode::kProseCase, false},
      {"hausboot", CaseMode::kProseCase, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WordExists(*dictionary, c.word, c.mode), c.exists) << c.word;
  }
}

// Every string one edit from word (a letter changed, left out or added, two neighbours
// swapped) over the letters of alphabet.
std::set<std::u32string> OneEditAway(const std::u32string& word, const std::u32string& alphabet) {
  std::set<std::u32string> edits;
  for (std::size_t i = 0; i <= word.size(); ++i) {
    const std::u32string head = word.substr(0, i);
    if (i < word.size()) {
      const std::u32string tail = word.substr(i + 1);
      edits.insert(head + tail);
      for (const char32_t c : alphabet) edits.insert(head + c + tail);
      if (i + 1 < word.size()) edits.insert(head + word[i + 1] + word[i] + word.substr(i + 2));
    }
    for (const char32_t c : alphabet) edits.insert(head + c + word.substr(i));
  }
  edits.erase(word);
  return edits;
}

std::u32string Folded(std::u32string word) {
  for (char32_t& c : word)
    c = c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
  return word;
}

// Corrections of misspelt compounds: the likely compound first, in the case the slip is
// written in; and against libhunspell, every compound one edit away that hunspell accepts is
// offered, and every word offered is one hunspell accepts.
TEST(HunspellCompounds, CorrectionsOfferTheCompoundsOneEditAway) {
  const std::string aff =
      "SET UTF-8\nCOMPOUNDFLAG X\nONLYINCOMPOUND o\nCOMPOUNDPERMITFLAG c\nCOMPOUNDMIN 3\n"
      "SFX j Y 1\nSFX j 0 s/Xoc .\n";
  const std::string dic = "6\nAusgabe/X\ndatei/X\nname/X\nArbeit/j\nplatz/X\nzeit/X\n";
  HunspellDictionary hunspellDictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load(aff, "t.aff", dic, "t.dic", &hunspellDictionary, &error))
      << error;
  std::vector<std::uint32_t> image;
  const std::optional<Dictionary> dictionary = Compile(hunspellDictionary, &image);
  ASSERT_TRUE(dictionary);
  test::TempDir dir;
  auto oracle = test::HunspellOracle::WithCompounds(aff, dic, dir.path(), "UTF-8");
  const struct {
    const char* typed;
    const char* first;
  } cases[] = {
      {"Ausgabedatie", "Ausgabedatei"},          // a swap
      {"Ausgabedati", "Ausgabedatei"},           // a letter left out
      {"Ausgabedattei", "Ausgabedatei"},         // a letter doubled
      {"Ausgabedateinmae", "Ausgabedateiname"},  // in the last of three parts
      {"Arbeitplatz", "Arbeitsplatz"},           // the linking s left out
      {"Arbeitsplaz", "Arbeitsplatz"},           // after a linking s
      {"ausgabedatei", "Ausgabedatei"},          // a case slip alone
      {"AUSGABEDATIE", "AUSGABEDATEI"},          // in capitals
      {"dateinmae", "dateiname"},                // a compound of lower-case parts stays so
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<std::string> got = FindCorrections(*dictionary, c.typed, 1000);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], c.first);
    std::set<std::u32string> offered;
    for (const std::string& word : got) {
      EXPECT_TRUE(oracle.Accepts(LettersOf(word))) << "hunspell refuses " << word;
      offered.insert(Folded(LettersOf(word)));
    }
    const std::u32string typed = LettersOf(c.typed);
    for (const std::u32string& edit : OneEditAway(typed, LettersOf("abdeghilmnprstuzAEU"))) {
      std::u32string capitalised = Folded(edit);
      capitalised[0] = static_cast<char32_t>(std::toupper(static_cast<int>(capitalised[0])));
      if (oracle.Accepts(edit) || oracle.Accepts(Folded(edit)) || oracle.Accepts(capitalised)) {
        EXPECT_TRUE(offered.count(Folded(edit)) != 0) << "not offered: " << Utf8Of(edit);
      }
    }
  }
}

// The searches take their query as a lookup does: ICONV converted, IGNORE letters left out.
// They still list the stored words only.
TEST(HunspellCompounds, SearchesConvertAndIgnoreAsLookupsDo) {
  HunspellDictionary hunspellDictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\nICONV 1\nICONV \u2019 '\nIGNORE -\n", "t.aff",
                                       "3\ncan't\nco-op\ncoops\n", "t.dic", &hunspellDictionary,
                                       &error))
      << error;
  std::vector<std::uint32_t> image;
  const std::optional<Dictionary> dictionary = Compile(hunspellDictionary, &image);
  ASSERT_TRUE(dictionary);
  const CodePage& page = dictionary->codePage();
  const struct {
    const char* query;
    bool pattern;
    const char* found;  // "word:distance" each, in results order
  } cases[] = {
      {"can\u2019t", false, "can't:0"},
      {"c-o-o-p", false, "coop:0"},
      {"can\u2019?", true, "can't:0"},
      {"c-o-o*", true, "coop:0 coops:0"},
      {"-", true, ""},
  };
  for (const auto& c : cases) {
    const std::string query = page.FromUtf8(c.query);
    const test::Listing listing = c.pattern
                                      ? test::MatchesOf(*dictionary, query, CaseMode::kEitherCase)
                                      : test::CloseSpellingsOf(*dictionary, query);
    const std::string got = test::ShownListing(listing, page);
    EXPECT_EQ(got, c.found) << c.query;
  }
}

}  // namespace
}  // namespace velk
