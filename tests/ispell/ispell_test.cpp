// velk-ispell run as a process, as an editor runs it: the ispell pipe's answers line by line,
// its commands, -l's list, and its options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "tests/ispell/ispell_fixture.h"
#include "tests/support/folder_contents.h"
#include "tests/support/running_process.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

// Each row: the lines sent, and the answers after the banner. Offsets count characters from
// the start of the line, the '^' of an escaped line included.
TEST_F(IspellTest, PipeAnswersEachLine) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"cat dogg\n", "*\n& dogg 1 4: dog\n\n"},
      {"zzzq\n", "# zzzq 0\n\n"},
      {"^cat dogg\n", "*\n& dogg 1 5: dog\n\n"},
      {"^*dogg\n", "& dogg 1 2: dog\n\n"},  // escaped: text, not a command
      {"na\u00efve caf\u00e9 dogg\n", "*\n*\n& dogg 1 11: dog\n\n"},
      {"The CAT, PARIS, Paris; paris\n", "*\n*\n*\n*\n& paris 1 23: Paris\n\n"},
      {"well-known cat-dogg\n", "*\n& dogg 1 15: dog\n\n"},
      {"see https://cat.example/dgo cat dgo@cat.example\n", "# see 0\n*\n\n"},
      {"\n\n", "\n\n"},
      {"cat\r\n", "*\n\n"},
      // Terse mode: nothing for a known word; % turns it off.
      {"!\ncat dogg\n%\ncat\n", "& dogg 1 4: dog\n\n*\n\n"},
      // @ accepts for the session, * and & add to the personal list: no answer of their own.
      {"@dgo\ndgo DGO\n", "*\n*\n\n"},
      {"*Zork\nZork ZORK zork\n", "*\n*\n# zork 10\n\n"},
      {"&Blorp\nblorp Blorp\n", "*\n*\n\n"},
      {"&\u00C9COLE\n\u00E9cole \u00C9cole\n", "*\n*\n\n"},  // ÉCOLE as école
      // TeX mode and formatters change nothing here.
      {"+\n-\n~tex\ncat\n", "*\n\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ispell({"-a", "-d", dict_}, c.in);
    EXPECT_EQ(r.out, kBanner + c.out) << c.in;
    EXPECT_EQ(r.exitCode, 0) << c.in;
    EXPECT_EQ(r.err, "") << c.in;
  }
}

// '#' saves the personal list: -p's file, else the language's own under XDG_DATA_HOME (named
// after the file for a dictionary without a language); the next session knows its words.
TEST_F(IspellTest, PersonalListIsSavedAndRead) {
  const fs::path mine = dir_.path() / "mine.txt";
  EXPECT_EQ(Ispell({"-a", "-d", dict_, "-p", mine.string()}, "*Zork\n*dgo\n#\n").exitCode, 0);
  EXPECT_EQ(Contents(mine), "Zork\ndgo\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_, "-p", mine.string()}, "Zork dgo\n").out,
            kBanner + "*\n*\n\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_}, "*Quux\n#\n").exitCode, 0);
  EXPECT_EQ(Contents(dir_.path() / "data/velk/personal-words.words"), "Quux\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_}, "Quux\n").out, kBanner + "*\n\n");
}

TEST_F(IspellTest, ListPrintsEachUnknownWord) {
  const auto r = Ispell({"-l", "-d", dict_}, "cat dgo zzzq\ndgo well-knwn\n");
  EXPECT_EQ(r.out, "dgo\nzzzq\ndgo\nknwn\n");
  EXPECT_EQ(r.exitCode, 0);  // as ispell -l: flyspell takes any other status for a failure
}

// An editor's session lasts hours: a dictionary written over in place or replaced by rename is
// opened anew before the next answer, which comes from the new file alone; one that no longer
// opens ends the session with exit 2. Each row changes the file, then sends "cat kot".
TEST_F(IspellTest, AChangedDictionaryIsReloadedBeforeTheNextAnswer) {
  using namespace std::chrono_literals;
  const std::string english = dir_.Write("english.txt", "cat\ndog\nthe\n").string();
  const std::string polish = dir_.Write("polish.txt", "kot\npies\nthe\nlas\n").string();
  const std::string englishBin = (dir_.path() / "english.bin").string();
  const std::string polishBin = (dir_.path() / "polish.bin").string();
  ASSERT_EQ(test::RunCli({"build", "-o", englishBin, english}).exitCode, 0);
  ASSERT_EQ(test::RunCli({"build", "-o", polishBin, polish}).exitCode, 0);
  // An in-place rewrite is seen by its size or its time; these differ in size.
  ASSERT_NE(fs::file_size(englishBin), fs::file_size(polishBin));
  const std::string mine = (dir_.path() / "mine.bin").string();
  fs::copy_file(englishBin, mine);
  const std::string errors = (dir_.path() / "errors.txt").string();
  test::Coprocess ispell(
      {"/bin/sh", "-c", "exec \"$0\" -a -d \"$1\" 2>\"$2\"", VELK_ISPELL_PATH, mine, errors}, env_);
  ASSERT_EQ(ispell.Read(kBanner.size(), 10s), kBanner);
  const std::string inEnglish = "*\n# kot 4\n\n", inPolish = "# cat 0\n*\n\n";
  const std::string reloaded = "# dictionary reloaded: " + mine + "\n";
  auto writeInPlace = [&](const std::string& bytes) {
    std::ofstream(mine, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << bytes;
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::string answer;
  } cases[] = {
      {"unchanged", [] {}, inEnglish},
      {"copied over in place", [&] { writeInPlace(test::FileContents(polishBin)); }, inPolish},
      {"rebuilt by rename",
       [&] {
         ASSERT_EQ(test::RunCli({"build", "-o", mine, english}).exitCode, 0);
       },
       inEnglish},
      {"renamed over",
       [&] {
         fs::copy_file(polishBin, mine + ".new");
         fs::rename(mine + ".new", mine);
       },
       inPolish},
  };
  std::string said;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ispell.WriteLine("cat kot");
    EXPECT_EQ(ispell.Read(c.answer.size(), 10s), c.answer);
    if (std::string_view(c.what) != "unchanged") said += reloaded;
    EXPECT_EQ(test::FileContents(errors), said);
  }
  // A file that no longer opens ends the session, once it has had its time to become whole.
  writeInPlace("not a dictionary at all\n");
  ispell.WriteLine("cat kot");
  EXPECT_EQ(ispell.Read(1, 10s), "");
  EXPECT_EQ(ispell.Close(10s), 2);
  EXPECT_EQ(test::FileContents(errors),
            said + "velk-ispell: " + mine + ": changed, and no longer opens: not a dictionary\n");
}

TEST_F(IspellTest, OptionsAsClientsPassThem) {
  // The banner alone for -v and -vv, as Emacs asks it first.
  for (const char* option : {"-v", "-vv", "--version"}) {
    const auto r = Ispell({option}, "");
    EXPECT_EQ(r.out, kBanner) << option;
    EXPECT_EQ(r.exitCode, 0) << option;
  }
  const auto accepted = Ispell({"-a", "-m", "-B", "-C", "-S", "-t", "-n", "-H", "-i", "utf-8",
                                "--encoding=utf-8", "-d", dict_},
                               "dog\n");
  EXPECT_EQ(accepted.out, kBanner + "*\n\n") << accepted.err;
  // A bundled dictionary by its name.
  EXPECT_EQ(Ispell({"-a", "-d", "english"}, "the\n").out, kBanner + "*\n\n");
  // Without -d, the dictionary as velk-cli picks it.
  env_.back() = "VELK_DICTIONARY=" + dict_;
  EXPECT_EQ(Ispell({"-a"}, "dogg\n").out, kBanner + "& dogg 1 0: dog\n\n");

  const struct {
    std::vector<std::string> args;
    std::string err;
  } errors[] = {
      {{"-a", "-d", "klingon"}, "velk-ispell: no dictionary named 'klingon'"},
      {{"-a", "-i", "latin1"},
       "velk-ispell: unsupported encoding 'latin1': velk-ispell speaks UTF-8\n"},
      {{"-d", dict_}, "velk-ispell: give -a (the pipe) or -l (the list), one of them\n"},
      {{"-a", "-x"}, "velk-ispell: invalid option -- 'x'\n"},
      {{"-a", "file.txt"},
       "velk-ispell: files are not checked in place; give the text on standard input\n"},
  };
  for (const auto& e : errors) {
    const auto r = Ispell(e.args, "");
    EXPECT_EQ(r.exitCode, 2) << e.err;
    EXPECT_TRUE(r.err.starts_with(e.err)) << r.err;
    EXPECT_EQ(r.out, "") << e.err;
  }
}

// Every space separator parts words, the narrow no-break space (U+202F) that French puts
// before ! ? : ; and inside « » as well; so do direction marks. Format characters at a word's
// edges are no part of it, and inside one (a soft hyphen, a word joiner) they are passed
// over. Offsets still count every character of the line.
TEST_F(IspellTest, EverySpaceAndFormatCharacterPartsWords) {
  const std::string list = dir_.Write("fr.txt",
                                      "attention\nle\nfichier\nnotes\nexiste\ndéjà\nvoulez\n"
                                      "vous\nremplacer\noui\nM\nStallman\nlogiciel\nmot\n")
                               .string();
  const std::string french = (dir_.path() / "fr.bin").string();
  ASSERT_EQ(test::RunCli({"build", "-o", french, list}).exitCode, 0);
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"Attention\u202f! Le fichier «\u202fnotes\u202f» existe déjà\u00a0; voulez-vous le "
       "remplacr\u202f?\n",
       "*\n*\n*\n*\n*\n*\n*\n*\n& remplacr 1 62: remplacer\n\n"},
      {"«\u202fOui\u202f» M.\u202fStallman\u2009oui\u205fnotes\u3000mot\u1680xqz\n",
       "*\n*\n*\n*\n*\n*\n# xqz 34\n\n"},
      // A soft hyphen and a word joiner inside a word, joiners and marks at its edges.
      {"logi\u00adciel m\u2060ot \u2060notes\u2060 \u200eoui\u200f\u200enotes xqz\n",
       "*\n*\n*\n*\n*\n# xqz 35\n\n"},
      {"xq\u00adz\n", "# xq\u00adz 0\n\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ispell({"-a", "-d", french}, c.in);
    EXPECT_EQ(r.out, kBanner + c.out) << c.in;
  }
}

// French, Italian and Catalan join an elided word to the next with an apostrophe: X'Y is
// known when X' is an elided form of the language (or a word of the dictionary that ends in
// one) and Y is known, and its corrections keep X'. A language without elisions, or a form
// that is none, keeps X'Y one word.
TEST_F(IspellTest, ElidedWordsAreKnownByTheirParts) {
  struct Language {
    std::string tag, words;
  };
  const Language languages[] = {
      {"fr",
       "entrée\nun\nexiste\nest\nattente\nétendue\nil\nà\naujourd'\naujourd'hui\n"
       "rien\nfichier\nhui\n"},
      {"it", "anno\nuomo\naltra\nio\nè\n"},
      {"ca", "any\nentrada\n"},
      {"en", "entrée\nun\nrock\nroll\nrock'n'roll\n"},
  };
  std::map<std::string, std::string> dictionaries;
  for (const Language& l : languages) {
    const std::string list = dir_.Write(l.tag + ".txt", l.words).string();
    dictionaries[l.tag] = (dir_.path() / (l.tag + ".bin")).string();
    ASSERT_EQ(
        test::RunCli({"build", "--language", l.tag, "-o", dictionaries[l.tag], list}).exitCode, 0);
  }
  const struct {
    std::string tag, in, out;
  } cases[] = {
      {"fr", "L'étendue n'existe qu'à l'entrée d'un fichier, c'est jusqu'à aujourd'hui.\n",
       "*\n*\n*\n*\n*\n*\n*\n*\n*\n\n"},
      {"fr", "L’attente lorsqu’il QU'IL d'aujourd'hui\n", "*\n*\n*\n*\n\n"},
      {"fr", "l'entrre x'un l' d'\n",
       "& l'entrre 1 0: l'entrée\n& x'un 1 9: un\n& l 2 14: il, à\n& d 1 17: à\n\n"},
      {"fr", "aujourd'rien\n", "*\n\n"},  // the dictionary's own aujourd'
      {"it", "Dell'anno l'uomo un'altra anch'io com'è\n", "*\n*\n*\n*\n*\n\n"},
      {"it", "nell'uommo\n", "& nell'uommo 1 0: nell'uomo\n\n"},
      {"ca", "l'any d'entrada\n", "*\n*\n\n"},
      {"en", "l'entrée rock'n'roll\n", "& l'entrée 1 0: entrée\n*\n\n"},
  };
  for (const auto& c : cases) {
    const auto r = Ispell({"-a", "-d", dictionaries[c.tag]}, c.in);
    EXPECT_EQ(r.out, kBanner + c.out) << c.tag << ": " << c.in;
  }
}

// A misspelt compound of a dictionary made from hunspell's files gets the compound meant,
// in the case of the slip, not only the stored words near it.
TEST_F(IspellTest, MisspeltCompoundsGetTheCompoundMeant) {
  dir_.Write("de.aff", "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDMIN 3\n");
  const std::string dic =
      dir_.Write("de.dic", "5\nAusgabe/X\ndatei/X\nname/X\ndie\nfehlt\n").string();
  const std::string german = (dir_.path() / "de.bin").string();
  ASSERT_EQ(test::RunCli({"build", "--language", "de", "--hunspell", dic, "-o", german}).exitCode,
            0);
  const auto r = Ispell({"-a", "-d", german}, "Die Ausgabedatie fehlt, AUSGABEDATEINAEM\n");
  EXPECT_EQ(r.out, kBanner +
                       "*\n& Ausgabedatie 1 4: Ausgabedatei\n*\n"
                       "& AUSGABEDATEINAEM 1 24: AUSGABEDATEINAME\n\n");
}

}  // namespace
}  // namespace velk
