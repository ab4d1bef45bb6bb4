// The affix expander on small hand-made dictionaries, one feature of hunspell's affix files
// each, against the forms they should give and against libhunspell itself: it accepts every
// form made, rejects the forms left out, and every candidate it accepts as a form of a stem
// was made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "builder/dictionary_builder.h"
#include "builder/hunspell/form_compiler.h"
#include "builder/hunspell/form_estimate.h"
#include "builder/hunspell/hunspell_dictionary.h"
#include "tests/support/hunspell_oracle.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

using hunspell::HunspellDictionary;
using test::LettersOf;
using test::Utf8Of;

// Keeps the forms in a set, so a form reached by two routes appears once and the order of
// expansion plays no part when the set is compared with what Split gives. Its byte order also
// makes it a sorted word list for BuildDictionaryImage.
class FormSet : public hunspell::FormSink {
 public:
  // The view is turned into a string of its own at once, so nothing depends on the expander's
  // buffer after the call returns.
  void Add(std::u32string_view form) override { forms.insert(Utf8Of(form)); }
  std::set<std::string> forms;
};

// For the last word find gives npos, which min cuts to the size, so the word is still taken and
// start passes the end: "fly flies" takes 0 to 3, then 4 to 9, and stops at 10. Spaces in a row
// add no empty word, and an empty string gives an empty set, which is how a fixture says it has no
// notForms.
std::set<std::string> Split(const std::string& words) {
  std::set<std::string> set;
  std::size_t start = 0;
  while (start < words.size()) {
    const std::size_t end = std::min(words.find(' ', start), words.size());
    if (end > start) set.insert(words.substr(start, end - start));
    start = end + 1;
  }
  return set;
}

// One dictionary given as the texts of its two files. The list of forms must be complete, because
// the tests compare it for equality; notForms is only a sample of near misses.
struct Fixture {
  const char* feature;
  std::string aff, dic;
  std::string forms;     // what the dictionary should hold, separated by spaces
  std::string notForms;  // what hunspell rejects and the expander must not make
};

// Two tests run over this table, the expansion and the estimate, so a new entry has to hold for
// both. In the first entry fly takes "ies" for its y after a consonant, day takes "s" because a
// vowel stands before its y, and cat takes "s" because it has no y at the end. In the second, only
// un- and -ed are both marked Y, so "unlocked" is the one form with an affix at each end.
const Fixture kFixtures[] = {
    {"suffixes strip, add and test their condition",
     "SET UTF-8\nSFX A Y 3\nSFX A y ies [^aeiou]y\nSFX A 0 s [aeiou]y\nSFX A 0 s [^y]\n",
     "3\nfly/A\nday/A\ncat/A\n", "fly flies day days cat cats", "flys dayies flyies"},
    {"prefixes, and cross products only of classes marked Y",
     "SET UTF-8\nPFX U Y 1\nPFX U 0 un .\nPFX R N 1\nPFX R 0 re .\n"
     "SFX D Y 1\nSFX D 0 ed .\nSFX G N 1\nSFX G 0 ing .\n",
     "1\nlock/URDG\n", "lock unlock relock locked locking unlocked", "relocked unlocking"},
    {"a suffix on a suffix (continuation class)",
     "SET UTF-8\nSFX A Y 1\nSFX A 0 able/B .\nSFX B Y 1\nSFX B 0 ness .\n", "1\nread/A\n",
     "read readable readableness", "readness"},
    {"NEEDAFFIX on a stem and on a suffix",
     "SET UTF-8\nNEEDAFFIX X\nSFX A Y 1\nSFX A 0 s .\nSFX B Y 1\nSFX B 0 ful/XA .\n",
     "2\nhelp/XA\ncare/B\n", "helps care carefuls", "help careful"},
    {"FORBIDDENWORD takes a form away", "SET UTF-8\nFORBIDDENWORD !\nSFX S Y 1\nSFX S 0 s .\n",
     "2\nfoot/S\nfoots/!\n", "foot", "foots"},
    {"ONLYINCOMPOUND stems and suffixes are no words alone",
     "SET UTF-8\nONLYINCOMPOUND c\nSFX S Y 2\nSFX S 0 s .\nSFX S 0 e/c .\n", "2\nfoo/cS\nbar/S\n",
     "bar bars", "foo foos bare"},
    {"CIRCUMFIX: the prefix only with the suffix",
     "SET UTF-8\nCIRCUMFIX X\nPFX A Y 1\nPFX A 0 leg/X .\nPFX B Y 1\nPFX B 0 legesleg/X .\n"
     "SFX C Y 3\nSFX C 0 obb .\nSFX C 0 obb/AX .\nSFX C 0 obb/BX .\n",
     "1\nnagy/C\n", "nagy nagyobb legnagyobb legeslegnagyobb", "legnagy legeslegnagy"},
    {"FLAG long", "SET UTF-8\nFLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\nSFX Bb Y 1\nSFX Bb 0 er .\n",
     "2\ntree/Aa\nwalk/AaBb\n", "tree trees walk walks walker", "treeer"},
    {"FLAG num, as Turkish writes its flags",
     "SET UTF-8\nFLAG num\nSFX 1 Y 1\nSFX 1 0 ler .\nSFX 21 Y 1\nSFX 21 0 da .\n",
     "2\nev/1,21\nkitap/21\n", "ev evler evda kitap kitapda", "kitapler"},
    {"FLAG UTF-8", "SET UTF-8\nFLAG UTF-8\nSFX Ő Y 1\nSFX Ő 0 k .\n", "1\nalma/Ő\n", "alma almak",
     ""},
    {"AF flag aliases",
     "SET UTF-8\nAF 2\nAF AB # 1\nAF B # 2\nSFX A Y 1\nSFX A 0 s .\n"
     "SFX B Y 1\nSFX B 0 ed .\n",
     "2\njump/1\nwalk/2\n", "jump jumps jumped walk walked", "walks"},
    {"an 8-bit SET", "SET ISO8859-2\nSFX A Y 1\nSFX A 0 \xB9 .\n", "1\nko\xE8ka/A\n",
     "kočka kočkaš", ""},
    {"IGNORE leaves letters out", "SET UTF-8\nIGNORE -\nSFX S Y 1\nSFX S 0 -s .\n", "1\nco-op/S\n",
     "coop coops", ""},
    {"ICONV: a stored form holding what input conversion changes is no word",
     "SET UTF-8\nICONV 1\nICONV \xE2\x80\x99 '\n", "2\ncan\xE2\x80\x99t\nwon't\n", "won't",
     "can't"},
    {"OCONV: forms also as they are written (Dutch \u0133 as ij)",
     "SET UTF-8\nICONV 1\nICONV ij \u0133\nOCONV 1\nOCONV \u0133 ij\nSFX S Y 1\nSFX S 0 s .\n",
     "2\nb\u0133\nt\u0133d/S\n", "b\u0133 bij t\u0133d tijd t\u0133ds tijds", ""},
    {"FULLSTRIP lets a suffix replace the whole stem",
     "SET UTF-8\nFULLSTRIP\nSFX A Y 1\nSFX A be am be\n", "1\nbe/A\n", "be am", ""},
    {"slashes in words, morphology after the word", "SET UTF-8\nSFX A Y 1\nSFX A 0 s .\n",
     "2\nand\\/or\nbook/A po:noun\n", "and/or book books", ""},
    {"a suffix enables a prefix (lv's jā...t)",
     "SET UTF-8\nPFX P Y 1\nPFX P 0 ja .\nSFX S Y 1\nSFX S t s/P t\n", "1\nlast/S\n",
     "last lass jalass", "jalast"},
};

// Three checks that cover each other: the hand-written list must equal what is made, hunspell must
// accept all that is made, and whatever hunspell accepts among the candidates must have been made.
// The last finds forms that both the expander and the list forgot.
TEST(HunspellExpander, EachFeatureGivesTheFormsHunspellAccepts) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.feature);
    HunspellDictionary dictionary;
    std::string error;
    // A failed load ends the whole test, since the checks below need the loaded rules; the
    // fixtures after it are then not run.
    ASSERT_TRUE(
        HunspellDictionary::Load(fixture.aff, "t.aff", fixture.dic, "t.dic", &dictionary, &error))
        << error;
    FormSet made;
    dictionary.ExpandAll(made);
    // Equality fails on a form too many as well as on one missing.
    EXPECT_EQ(made.forms, Split(fixture.forms));

    // Declared before the oracle that is given its path, so the directory is destroyed after the
    // oracle.
    test::TempDir dir;
    // The encoding is the one the loader read from SET, not a fixed UTF-8, because one fixture is
    // written in ISO8859-2.
    test::HunspellOracle oracle(fixture.aff, fixture.dic, dir.path(), dictionary.rules().encoding);
    for (const std::string& form : made.forms) {
      EXPECT_TRUE(oracle.Accepts(LettersOf(form))) << "hunspell rejects " << form;
    }
    // Hunspell has to reject these too, which shows that the fixture itself is right and not
    // merely in agreement with the expander.
    for (const std::string& form : Split(fixture.notForms)) {
      EXPECT_FALSE(oracle.Accepts(LettersOf(form))) << "hunspell accepts " << form;
      EXPECT_EQ(made.forms.count(form), 0u) << form;
    }
    // The candidates come from the rules and the stem's word, and hunspell decides which of them
    // count. Those it does not take as a form of this stem are passed over without a failure, so
    // the candidates may be generous.
    for (const hunspell::Stem& stem : dictionary.stems()) {
      for (const std::u32string& candidate : test::CandidateForms(dictionary.rules(), stem.word)) {
        if (oracle.IsFormOf(candidate, stem.word)) {
          EXPECT_EQ(made.forms.count(Utf8Of(candidate)), 1u) << "not made: " << Utf8Of(candidate);
        }
      }
    }
  }
}

// With both parts of the scope on, read gives three forms (read, readable, readableness) and un-
// doubles them to six. Without prefixes three are left, and without suffixes on suffixes
// "readableness" goes as well.
TEST(HunspellExpander, ScopeLeavesOutPrefixesAndSuffixesOnSuffixes) {
  const std::string aff =
      "SET UTF-8\nPFX U Y 1\nPFX U 0 un .\nSFX A Y 1\nSFX A 0 able/B .\n"
      "SFX B Y 1\nSFX B 0 ness .\n";
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load(aff, "t.aff", "1\nread/UA\n", "t.dic", &dictionary, &error));
  // The scope is filled by position: the first value allows prefixes, the second a suffix on a
  // suffix. Swapping the members of ExpansionScope would compile and change what these cases ask
  // for.
  const struct {
    hunspell::ExpansionScope scope;
    std::string forms;
  } cases[] = {
      {{true, true}, "read readable readableness unread unreadable unreadableness"},
      {{false, true}, "read readable readableness"},
      {{false, false}, "read readable"},
  };
  for (const auto& c : cases) {
    FormSet made;
    dictionary.ExpandAll(made, c.scope);
    EXPECT_EQ(made.forms, Split(c.forms));
  }
}

// Only what makes every later line unreadable refuses the files.
TEST(HunspellLoader, UnknownEncodingOrFlagSyntaxRefusesTheFiles) {
  // The .dic text is the same good one in each case, so a refusal can only come from the .aff. The
  // names "t.aff" and "t.dic" reach the tests again as the start of a message, followed by the
  // line counted from 1.
  const struct {
    std::string aff, error;
  } cases[] = {
      {"SET KLINGON-8\n", "t.aff:1: the encoding KLINGON-8 is unknown"},
      {"SET UTF-8\nFLAG wide\n", "t.aff:2: unknown flag syntax wide"},
      // A long value is cut in the message.
      {"SET " + std::string(100, 'X') + "\n",
       "t.aff:1: the encoding " + std::string(40, 'X') + "... (100 characters) is unknown"},
  };
  for (const auto& c : cases) {
    HunspellDictionary dictionary;
    std::string error;
    EXPECT_FALSE(
        HunspellDictionary::Load(c.aff, "t.aff", "1\nword\n", "t.dic", &dictionary, &error));
    EXPECT_EQ(error, c.error);
  }
}

// The code page's letter cases suit the language: Turkish dotless i only for Turkish and its
// kin. Skipping takes such a page over one that holds every form; without skipping, a page
// that holds every form is still better than none.
TEST(HunspellCompiler, CodePageSuitsTheLanguage) {
  // ğ and ã together are in WINDOWS-1254 alone; the one form with them is within the share
  // that skipping may leave out.
  std::string dic = "201\na\xC4\x9F\xC3\xA3\n";
  // These words begin with a capital I, whose small letter is dotless in Turkish and dotted
  // elsewhere, so the choice of page matters to them. There are 200 so that the single form with ğ
  // and ã is one of 201, about half a percent.
  for (int i = 0; i < 200; ++i) dic += "Inte" + std::to_string(i) + "\n";
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\n", "t.aff", dic, "t.dic", &dictionary, &error));
  // "sv" stands here twice: with skipping it gives up the one form to keep its own letter cases,
  // without skipping no form may be lost and WINDOWS-1254 is taken despite its cases. "az-Latn"
  // shows that a tag with a script after the language is recognised too.
  const struct {
    const char* tag;
    bool skipInvalid;
    std::string_view page;
  } cases[] = {{"sv", true, "WINDOWS-1252"},   {"gl", true, "WINDOWS-1252"},
               {"tr", true, "WINDOWS-1254"},   {"az-Latn", true, "WINDOWS-1254"},
               {"crh", false, "WINDOWS-1254"}, {"sv", false, "WINDOWS-1254"}};
  for (const auto& c : cases) {
    hunspell::CompileOptions options;
    options.skipInvalid = c.skipInvalid;
    options.language = {c.tag, "Some language"};
    std::vector<std::uint32_t> image;
    hunspell::CompileResult result;
    ASSERT_TRUE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error)) << error;
    EXPECT_EQ(result.codePage->name(), c.page) << c.tag << " " << c.skipInvalid;
  }
}

// A line hunspell cannot use is skipped, as hunspell skips it, and named with its file, line
// and reason; every other line still counts.
TEST(HunspellLoader, BadLinesAreSkippedWithTheirLineAndReason) {
  // Each case pairs the exact messages, in order, with the forms that the remaining lines give.
  // Texts with a NUL byte are built with an explicit length, as the string would otherwise end at
  // the NUL; a change to such a text needs a new length. "2\nw\0rd\nword\n" is 12 bytes. A bad
  // entry still holds its place: after "AF x" is skipped, the alias 2 is still the second one,
  // flag 1, and so "tree/2" gives "trees".
  const struct {
    std::string aff, dic;
    std::vector<std::string> skipped;
    std::string forms;
  } cases[] = {
      {"SET UTF-8\nFLAG num\nSFX x Y 1\nSFX x 0 s .\nSFX 1 Y 1\nSFX 1 0 er .\n",
       "1\nwalk/1\n",
       {"t.aff:3: a number flag is not a number: 'x'",
        "t.aff:4: a number flag is not a number: 'x'"},
       "walk walker"},
      {"SET UTF-8\nSFX A Y 2\nSFX A 0 s .\n",
       "1\ncat/A\n",
       {"t.aff:2: the class's header announces 2 entries; 1 follow"},
       "cat cats"},
      {"SET UTF-8\nSFX A Y 1\nSFX A 0 s .\nSFX A 0 es .\n",
       "1\nfox/A\n",
       {"t.aff:4: more entries than the class's header announces"},
       "fox foxs"},
      {"SET UTF-8\nSFX A Y many\nSFX A 0 s .\nSFX B Y 1\nSFX B 0 ed .\n",
       "1\nwalk/AB\n",
       {"t.aff:2: the count of entries is not a number: 'many'"},
       "walk walked"},
      {"SET UTF-8\nSFX A Y 2\nSFX A 0 s [ab\nSFX A 0 ed .\n",
       "1\nwalk/A\n",
       {"t.aff:3: the condition [ab has an unclosed ["},
       "walk walked"},
      {"SET UTF-8\nFORBIDDENWORD\nSFX A Y 1\nSFX A 0 s .\n",
       "1\ncat/A\n",
       {"t.aff:2: FORBIDDENWORD needs a flag"},
       "cat cats"},
      {"SET UTF-8\nFLAG long\nSFX Aa Y 1\nSFX Aa 0 s .\n",
       "2\nword/ABC\ntree/Aa\n",
       {"t.dic:2: long flags come in pairs of characters: 'ABC'"},
       "tree trees"},
      {"SET UTF-8\nAF 2\nAF A\nAF B\nSFX B Y 1\nSFX B 0 s .\n",
       "2\nword/3\ntree/2\n",
       {"t.dic:2: '3' is not the number of a flag alias (AF 1 to 2)"},
       "tree trees"},
      {"SET UTF-8\nFLAG num\nAF 2\nAF x\nAF 1\nSFX 1 Y 1\nSFX 1 0 s .\n",
       "1\ntree/2\n",
       {"t.aff:4: a number flag is not a number: 'x'"},
       "tree trees"},
      {"SET UTF-8\n", "2\nw\xFFrd\nword\n", {"t.dic:2: not text of the encoding UTF-8"}, "word"},
      {"SET UTF-8\n", std::string("2\nw\0rd\nword\n", 12), {"t.dic:2: holds a NUL byte"}, "word"},
      // In an entry, which still counts as one of its class's, and in a line of its own.
      {std::string("SET UTF-8\nSFX A Y 2\nSFX A 0 s\0 .\nSFX A 0 ed .\n", 46),
       "1\nwalk/A\n",
       {"t.aff:3: holds a NUL byte"},
       "walk walked"},
      {std::string("SET UTF-8\nKEEPCASE \0\nSFX A Y 1\nSFX A 0 s .\n", 43),
       "1\ncat/A\n",
       {"t.aff:2: holds a NUL byte"},
       "cat cats"},
      {std::string("SET UTF-8\nFLAG lo\0ng\nSFX A Y 1\nSFX A 0 s .\n", 43),
       "1\ncat/A\n",
       {"t.aff:2: holds a NUL byte"},
       "cat cats"},
      {"SET UTF-8\nFLAG long\n",
       "2\nword/" + std::string(10001, 'A') + "\nother\n",
       {"t.dic:2: long flags come in pairs of characters: '" + std::string(40, 'A') +
        "... (10001 characters)'"},
       "other"},
      {"SET ISO8859-1\nFLAG num\n",
       "2\nA/S\nAS\n",
       {"t.dic:2: a number flag is not a number: 'S'"},
       "AS"},
  };
  for (const auto& c : cases) {
    // The texts themselves serve as the label of a failure, since these cases have no name.
    SCOPED_TRACE(c.aff + c.dic);
    HunspellDictionary dictionary;
    std::string error;
    ASSERT_TRUE(HunspellDictionary::Load(c.aff, "t.aff", c.dic, "t.dic", &dictionary, &error))
        << error;
    EXPECT_EQ(dictionary.skipped().messages(), c.skipped);
    // The count is kept apart from the messages, of which only the first few are stored. Comparing
    // both shows that no further line was skipped without a message.
    EXPECT_EQ(dictionary.skipped().count(), c.skipped.size());
    FormSet made;
    dictionary.ExpandAll(made);
    EXPECT_EQ(made.forms, Split(c.forms));
  }
}

// Many bad lines: each is counted, the first few are named.
TEST(HunspellLoader, ManyBadLinesKeepTheFirstMessages) {
  std::string dic = "30\n";
  for (int i = 0; i < 30; ++i)
    dic +=
        "w\xFF"
        "rd\nword" +
        std::to_string(i) + "\n";
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\n", "t.aff", dic, "t.dic", &dictionary, &error));
  EXPECT_EQ(dictionary.skipped().count(), 30u);
  // An ASSERT, because the next line reads the second message, which must exist.
  ASSERT_EQ(dictionary.skipped().messages().size(), hunspell::SkippedLines::kKept);
  EXPECT_EQ(dictionary.skipped().messages()[1], "t.dic:4: not text of the encoding UTF-8");
  // All 30 good words are there: the loader goes on reading after it has stopped storing messages.
  EXPECT_EQ(dictionary.stems().size(), 30u);
}

// What editors leave in hunspell's files, which hunspell's own words never hold: Windows line
// ends, comments, morphology with no word, invisible marks, decomposed accents.
TEST(HunspellLoader, EditorsQuirksAreNoPartOfAnyWord) {
  // None of these quirks may count as a skipped line. In the case of decomposed accents the
  // condition has to be composed like the words: [^é] then lets "niño" take the suffix and keeps
  // it from "café", which ends in é. The literal "Wort\xAD" is closed before "bruch" because b is
  // a hex digit and would be read as part of the escape.
  const struct {
    const char* quirk;
    std::string aff, dic, forms;
  } cases[] = {
      {"Windows line ends", "SET UTF-8\r\nFLAG long\r\nSFX Aa Y 1\r\nSFX Aa 0 s .\r\n",
       "2\r\ntree/Aa\r\nbush\r\n", "tree trees bush"},
      {"comment and morphology-only lines", "SET UTF-8\n# a comment\nSFX A Y 1\nSFX A 0 s .\n",
       "4\n# comment\n/ Version 5.1.1 (07cinquantacinquesima\n po:antrop\xC3\xB3nimo\nbook/A\n",
       "book books"},
      {"left-to-right mark, byte order mark, soft hyphen",
       "SET UTF-8\nSFX A Y 1\nSFX A 0 \xE2\x80\x8Fs .\n",
       "3\nse\xE2\x80\x8Eor/A\ncasa\xEF\xBB\xBF\npa\xC2\xADlabra\n", "seor seors casa palabra"},
      {"decomposed accents, in stems and affixes",
       "SET UTF-8\nSFX A Y 1\nSFX A 0 e\xCC\x81 [^e\xCC\x81]\n",
       "2\nnin\xCC\x83o/A\ncafe\xCC\x81/A\n", "ni\xC3\xB1o ni\xC3\xB1o\xC3\xA9 caf\xC3\xA9"},
      {"ICONV from decomposed to composed letters, which the text already is",
       "SET UTF-8\nICONV 1\nICONV e\xCC\x81 \xC3\xA9\n", "1\ndébogage\n", "débogage"},
      {"an 8-bit SET with a soft hyphen", "SET ISO8859-1\n",
       "1\nWort\xAD"
       "bruch\n",
       "Wortbruch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quirk);
    HunspellDictionary dictionary;
    std::string error;
    ASSERT_TRUE(HunspellDictionary::Load(c.aff, "t.aff", c.dic, "t.dic", &dictionary, &error))
        << error;
    // The message is only evaluated when the expectation fails, so index 0 is not read from an
    // empty list when nothing was skipped.
    EXPECT_EQ(dictionary.skipped().count(), 0u) << dictionary.skipped().messages()[0];
    FormSet made;
    dictionary.ExpandAll(made);
    EXPECT_EQ(made.forms, Split(c.forms));
  }
}

// Counts calls, not different forms: a form made by two routes counts twice here and once in
// FormSet. The count is a double so that it can be compared directly with the estimate.
class FormCount : public hunspell::FormSink {
 public:
  void Add(std::u32string_view) override { ++forms; }
  double forms = 0;
};

// Over every stem, the estimate is the count of the expansion itself; from a sample, close to
// it.
TEST(HunspellEstimate, CountsTheFormsOfEachScope) {
  for (const Fixture& fixture : kFixtures) {
    SCOPED_TRACE(fixture.feature);
    HunspellDictionary dictionary;
    std::string error;
    ASSERT_TRUE(
        HunspellDictionary::Load(fixture.aff, "t.aff", fixture.dic, "t.dic", &dictionary, &error));
    // In these fixtures the number of forms is not only a matter of stems and affixes: "foots" is
    // taken away as forbidden, "can’t" is dropped for its input conversion, and "tijd" comes as a
    // second spelling. The exact comparison is made on the others.
    if (dictionary.rules().forbiddenWord || !dictionary.rules().inputConversions.empty()) continue;
    // The first element names its type because the compiler cannot deduce one from bare braces.
    for (const hunspell::ExpansionScope scope :
         {hunspell::ExpansionScope{true, true}, {false, true}, {false, false}}) {
      FormCount count;
      dictionary.ExpandAll(count, scope);
      EXPECT_EQ(hunspell::EstimateForms(dictionary, scope), count.forms);
    }
  }
  std::string dic = "1000\n";
  // Every third stem from 0 on has the class, which makes 334 of the 1000. Each of those adds two
  // forms, so the true count is 1000 + 2 * 334 = 1668.
  for (int i = 0; i < 1000; ++i)
    dic.append("w").append(std::to_string(i)).append(i % 3 ? "\n" : "/A\n");
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\nSFX A Y 2\nSFX A 0 s .\nSFX A 0 ed .\n", "t.aff",
                                       dic, "t.dic", &dictionary, &error));
  // The last argument holds the sample to 100 stems, so the result is scaled up and is only asked
  // to come within 100 of the true count.
  const double estimate = hunspell::EstimateForms(dictionary, {}, 100);
  EXPECT_NEAR(estimate, 1000 + 2 * 334, 100);
}

// 200 prefixes cross 200 suffixes, each with 200 suffixes of its own: 8 million forms a stem,
// which the builder refuses before it makes one, naming the limit and the scope that fits.
TEST(HunspellEstimate, TooManyFormsAreRefusedBeforeTheExpansion) {
  // A stem alone gives 1 + 200 + 200 * 200 = 40,201 forms with its suffixes. No prefix or one of
  // 200 makes that 201 times as many, and 100 stems give 808,040,100. The messages below rest on
  // these numbers, so a change to a loop changes them too.
  std::string aff = "SET UTF-8\nPFX P Y 200\n";
  for (int i = 0; i < 200; ++i) aff.append("PFX P 0 p").append(std::to_string(i)).append(" .\n");
  aff += "SFX A Y 200\n";
  for (int i = 0; i < 200; ++i) aff.append("SFX A 0 a").append(std::to_string(i)).append("/B .\n");
  aff += "SFX B Y 200\n";
  for (int i = 0; i < 200; ++i) aff.append("SFX B 0 b").append(std::to_string(i)).append(" .\n");
  std::string dic = "100\n";
  for (int i = 0; i < 100; ++i) dic.append("stem").append(std::to_string(i)).append("/PA\n");
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load(aff, "t.aff", dic, "t.dic", &dictionary, &error));
  // The advice names the widest smaller scope that fits. Suffixed forms are 100 * 40,201, about 4
  // million, and fit 500 million but not 1 million; one suffix gives 100 * 201 = 20,100, which
  // fits 1 million but not 10,000. The last case already has the narrowest scope, so its message
  // advises nothing.
  const struct {
    hunspell::ExpansionScope scope;
    std::size_t maxForms;
    std::string error;
  } cases[] = {
      {{},
       hunspell::kDefaultMaxForms,
       "its stems would give about 808 million forms, more than the limit of 500 million "
       "(--max-forms); --forms=suffixed gives about 4 million"},
      {{},
       1000000,
       "its stems would give about 808 million forms, more than the limit of 1 million "
       "(--max-forms); --forms=one-suffix gives about 20100"},
      {{},
       10000,
       "its stems would give about 808 million forms, more than the limit of 10000 "
       "(--max-forms); even --forms=one-suffix gives about 20100"},
      {{false, false},
       1000,
       "its stems would give about 20100 forms, more than the limit of 1000 (--max-forms)"},
  };
  for (const auto& c : cases) {
    hunspell::CompileOptions options;
    options.scope = c.scope;
    options.maxForms = c.maxForms;
    // A trap: the callback must not run at all, because any report of progress would mean that the
    // expansion had begun before the limit was checked.
    options.progress = [](const hunspell::CompileProgress& p) {
      ADD_FAILURE() << "expanded " << p.stemsDone << " stems";
    };
    std::vector<std::uint32_t> image;
    hunspell::CompileResult result;
    EXPECT_FALSE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error));
    EXPECT_EQ(error, c.error);
  }
}

// A stem the sample passes over still cannot take the expansion past the limit: it stops at
// the limit and the build is refused.
TEST(HunspellEstimate, TheExpansionStopsAtTheLimitTheSampleMissed) {
  // The same two layers of suffixes as in the test above, without prefixes: 1 + 200 + 200 * 200 =
  // 40,201 forms for a stem of class A.
  std::string aff = "SET UTF-8\nSFX A Y 200\n";
  for (int i = 0; i < 200; ++i) aff.append("SFX A 0 a").append(std::to_string(i)).append("/B .\n");
  aff += "SFX B Y 200\n";
  for (int i = 0; i < 200; ++i) aff.append("SFX B 0 b").append(std::to_string(i)).append(" .\n");
  // 8192 stems, every second one sampled; the one at 1, which gives 40,201 forms, is not.
  std::string dic = "8192\nw0\nbig/A\n";
  // Starts at 2 because w0 and big already fill places 0 and 1. The position of big is what
  // matters: at an even place the sample would include it and the estimate would refuse the build
  // first.
  for (int i = 2; i < 8192; ++i) dic.append("w").append(std::to_string(i)).append("\n");
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load(aff, "t.aff", dic, "t.dic", &dictionary, &error));
  // Each stem in the sample has a single form, so the scaled estimate is just the number of stems.
  EXPECT_EQ(hunspell::EstimateForms(dictionary, {}), 8192);
  hunspell::CompileOptions options;
  // Has to lie between the estimate of 8192, which must pass, and the true count of 8191 + 40,201
  // = 48,392, which must not.
  options.maxForms = 20000;
  std::vector<std::uint32_t> image;
  hunspell::CompileResult result;
  EXPECT_FALSE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error));
  EXPECT_EQ(error, "the forms pass the limit of 20000 (--max-forms) before the last stem");
  // The expansion may run over the limit by the forms of one stem at most, here those of big.
  EXPECT_LE(result.forms, 20000u + 40201u);
}

// Forms sorted in runs of a few, merged, give the file a word list of the same forms gives.
TEST(HunspellCompiler, RunsMergeIntoTheSameFileAsTheWordList) {
  const std::string aff =
      "SET UTF-8\nPFX U Y 2\nPFX U 0 un .\nPFX U 0 re .\nSFX S Y 3\nSFX S 0 s .\n"
      "SFX S 0 ed .\nSFX S 0 ing .\n";
  // "locks" is a stem as well as a form of lock, so it is made twice. The two may fall into
  // different runs, and the merge has to bring them down to one word.
  const std::string dic = "4\nlock/US\nload/US\npack/US\nlocks\n";
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load(aff, "t.aff", dic, "t.dic", &dictionary, &error));
  FormSet made;
  dictionary.ExpandAll(made);
  std::vector<std::uint32_t> expected;
  BuildStats stats;
  Error built;
  // The reference is built with the page and language fixed by hand, while CompileDictionary
  // chooses its page itself. The images can only be equal if it chooses WINDOWS-1252 and is given
  // the same language.
  ASSERT_TRUE(BuildDictionaryImage({made.forms.begin(), made.forms.end()}, &expected, &stats,
                                   &built, CodePage::Windows1252(), {"en", "English"}));
  // From a run for each single form up to one size that holds them all; the image must not depend
  // on where the runs are cut.
  for (const std::size_t formsPerRun : {1, 3, 7, 1000}) {
    SCOPED_TRACE(formsPerRun);
    hunspell::CompileOptions options;
    options.formsPerRun = formsPerRun;
    options.language = {"en", "English"};
    std::vector<std::uint32_t> image;
    hunspell::CompileResult result;
    ASSERT_TRUE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error)) << error;
    EXPECT_EQ(image, expected);
    EXPECT_EQ(result.stats.words, made.forms.size());
    // More than one run exactly when the forms do not fit into one, which makes sure that the
    // small sizes really exercise the merge.
    EXPECT_EQ(result.runs > 1, formsPerRun < result.forms) << result.runs;
  }
}

// The runs go to $TMPDIR and leave nothing there; a form longer than a dictionary holds stops
// the build, or is skipped with the others a dictionary cannot hold.
TEST(HunspellCompiler, RunsLeaveNoFileAndLongFormsAreRefusedOrSkipped) {
  // 250 letters are chosen so that one suffix passes the limit and the other does not: with
  // "bbbbbb" the form has 256 letters, with "s" 251.
  const std::string longStem(250, 'a');
  HunspellDictionary dictionary;
  std::string error;
  ASSERT_TRUE(HunspellDictionary::Load("SET UTF-8\nSFX A Y 2\nSFX A 0 bbbbbb .\nSFX A 0 s .\n",
                                       "t.aff", "2\n" + longStem + "/A\ncat/A\n", "t.dic",
                                       &dictionary, &error));
  test::TempDir temporary;
  const char* saved = std::getenv("TMPDIR");
  // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
  // variable.
  const std::string savedValue = saved != nullptr ? saved : "";
  ::setenv("TMPDIR", temporary.path().c_str(), 1);
  hunspell::CompileOptions options;
  // One form a run, so that even these six forms are enough to need files in the directory.
  options.formsPerRun = 1;
  std::vector<std::uint32_t> image;
  hunspell::CompileResult result;
  // This build stops at the form that is too long. What it may have written by then must be gone
  // as well, which the check of the directory below covers for both builds.
  EXPECT_FALSE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error));
  EXPECT_EQ(error, "the form " + longStem.substr(0, 40) +
                       "... (256 characters) is longer than 255 letters");
  options.skipInvalid = true;
  // The limit is a share of the forms, and 1 allows any number to be left out. One of six is
  // skipped here, about 17 percent.
  options.skipLimit = 1;
  EXPECT_TRUE(hunspell::CompileDictionary(dictionary, options, &image, &result, &error)) << error;
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_EQ(result.stats.words, 5u);  // the long stem and its s-form, cat, cats, catbbbbbb
  EXPECT_GT(result.runs, 1);
  EXPECT_TRUE(std::filesystem::is_empty(temporary.path()));
  // The environment belongs to the whole process, so later tests would otherwise write to a
  // directory that no longer exists. From the change of TMPDIR to here there are only EXPECTs,
  // since a failed ASSERT would return before the old value is back. A variable that was not set
  // is removed, not left empty.
  if (saved != nullptr) {
    ::setenv("TMPDIR", savedValue.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(HunspellCompiler, CodePageOfTheFormsOrTheLetterNoneHolds) {
  // Loads and compiles in one step, with the suffix ă as class A. The load is checked with EXPECT
  // because ASSERT returns without a value, which a lambda returning bool cannot do.
  const auto compile = [](const std::string& dic, bool skipInvalid, hunspell::CompileResult* result,
                          std::string* error, double skipLimit = 1) {
    HunspellDictionary dictionary;
    EXPECT_TRUE(HunspellDictionary::Load("SET UTF-8\nSFX A Y 1\nSFX A 0 ă .\n", "t.aff", dic,
                                         "t.dic", &dictionary, error));
    hunspell::CompileOptions options;
    options.skipInvalid = skipInvalid;
    options.skipLimit = skipLimit;
    std::vector<std::uint32_t> image;
    return hunspell::CompileDictionary(dictionary, options, &image, result, error);
  };
  hunspell::CompileResult result;
  std::string error;
  // ă comes from the suffix; ș only ISO-8859-16 holds.
  ASSERT_TRUE(compile("1\nșarpe/A\n", false, &result, &error)) << error;
  EXPECT_EQ(result.codePage->name(), "ISO-8859-16");
  ASSERT_TRUE(compile("1\nmama/A\n", false, &result, &error)) << error;
  EXPECT_EQ(result.codePage->name(), "WINDOWS-1250");
  // No 8-bit page holds both: UTF-8 does.
  ASSERT_TRUE(compile("2\nșarpe/A\nжук\n", false, &result, &error)) << error;
  EXPECT_TRUE(result.codePage->isUtf8());
  EXPECT_EQ(result.stats.words, 3u);
  // The five forms are șarpe, șoc, both again with ă, and жук. ISO-8859-16 loses only жук, a share
  // of 0.2, which is within 0.25.
  ASSERT_TRUE(compile("3\nșarpe/A\nșoc/A\nжук\n", true, &result, &error, 0.25)) << error;
  EXPECT_EQ(result.codePage->name(), "ISO-8859-16");
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_EQ(result.stats.words, 4u);
  // The first page within the limit, not the one that skips the fewest.
  ASSERT_TRUE(compile("3\nșarpe/A\nșoc/A\nжук\n", true, &result, &error, 0.8)) << error;
  EXPECT_EQ(result.codePage->name(), "WINDOWS-1251");
  EXPECT_EQ(result.skipped, 4u);
  // One form of five is more than the 1% that skipping may leave out: UTF-8 holds all five.
  ASSERT_TRUE(compile("3\nșarpe/A\nșoc/A\nжук\n", true, &result, &error, 0.01)) << error;
  EXPECT_TRUE(result.codePage->isUtf8());
  EXPECT_EQ(result.skipped, 0u);
  EXPECT_EQ(result.stats.words, 5u);
  // A form of more than 255 bytes (100 syllables of three) is more than UTF-8 holds.
  std::string longForm;
  // Each syllable takes three bytes in UTF-8, so the form has 300 bytes but only 100 letters: it
  // is the limit in bytes that it breaks, not the one in letters.
  for (int i = 0; i < 100; ++i) longForm += "한";
  EXPECT_FALSE(compile("2\n사랑\n" + longForm + "\n", false, &result, &error));
  EXPECT_NE(error.find("is longer than 255 bytes in UTF-8"), std::string::npos) << error;
  // One of the two forms is left out, a share of exactly 0.5, so this limit is the smallest that
  // lets the build pass.
  ASSERT_TRUE(compile("2\n사랑\n" + longForm + "\n", true, &result, &error, 0.5)) << error;
  EXPECT_EQ(result.skipped, 1u);
  EXPECT_EQ(result.stats.words, 1u);
}

}  // namespace
}  // namespace velk
