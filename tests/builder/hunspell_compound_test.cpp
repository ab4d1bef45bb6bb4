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
#include "tests/support/test_support.h"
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
    {"CHECKSHARPS: capitals SS stand for \u00DF", "SET UTF-8\nCHECKSHARPS\n",
     "2\nStra\u00DFe\nma\u00DF\n", {"Stra\u00DFe", "STRASSE", "MASS", "ma\u00DF"},
     {"Strasse", "strasse", "mass"}},
    {"KEEPCASE: a word only in its own case", "SET UTF-8\nKEEPCASE K\n", "2\ncd/K\nhuis\n",
     {"cd", "huis", "Huis", "HUIS"}, {"CD", "Cd"}},
    {"FORBIDDENWORD: a forbidden form stands for no other case", "SET UTF-8\nFORBIDDENWORD !\n",
     "2\npdf\nPDF/!\n", {"pdf", "Pdf"}, {"PDF"}},
    {"ICONV and IGNORE convert the word looked up",
     "SET UTF-8\nICONV 1\nICONV \u2019 '\nIGNORE -\n", "2\ncan't\nco-op\n",
     {"can't", "can\u2019t", "coop", "co-op", "c-o-o-p"}, {"cant"}},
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

}  // namespace
}  // namespace velk
