// velk-cli run as a process: check, info, dump, the dictionary it picks, the command line
// as GNU tools read it, messages and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_support.h"

namespace velk {
namespace {

using test::RunCli;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dict_ = dir_.Write("words.bin", test::ImageBytes(test::ImageOfWords(
                                        {"Table", "table", "tab", "caf\xE9", "X1", "dog", "do"})))
                .string();
    // Settings of this test only, so the user's remembered dictionary plays no part.
    env_ = {"HOME=" + dir_.path().string(),
            "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(),
            "XDG_CONFIG_DIRS=" + (dir_.path() / "etc").string(),
            "XDG_DATA_HOME=" + (dir_.path() / "data").string(),
            "VELK_DICTIONARY_DIR=" + (dir_.path() / "installed").string(),
            "VELK_DICTIONARY="};
  }
  test::ProcessResult Run(std::vector<std::string> args, const std::string& in = "",
                          std::vector<std::string> extraEnv = {}) {
    auto env = env_;
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return RunCli(args, in, env);
  }
  // Runs velk-cli through the shell, for redirections a test cannot give through pipes
  // (standard input from a folder, output to /dev/full): "$@" stands for args.
  test::ProcessResult RunShell(const std::string& redirections, std::vector<std::string> args) {
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirections,
                                     VELK_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunProcess(argv, "", env_);
  }
  void WriteSettings(const std::string& folder, const std::string& text) {
    std::filesystem::create_directories(dir_.path() / folder / "Velk");
    dir_.Write(folder + "/Velk/Velk.conf", text);
  }

  // Owns the files on disk; dict_ and env_ hold just paths into it, so it must live as long as
  // they are used.
  test::TempDir dir_;
  std::string dict_;
  // The base environment of a run, to which Run adds and which RunShell passes unchanged.
  std::vector<std::string> env_;
};

// With one word the answer is a sentence, and the status is 0 if the word exists, 1 if not and 2
// for a usage error. Case is ignored unless -s is given: TABLE matches "table", but with -s no
// stored spelling fits. Options may be shortened to a prefix, so --case means --case-sensitive,
// yet --case=TABLE fails because that option takes no value.
TEST_F(CliTest, CheckAnswersForOneWordWithItsExitStatus) {
  const struct {
    std::vector<std::string> args;
    const char* out;
    int status;
  } cases[] = {
      {{"check", "-d", dict_, "table"}, "This word exists\n", 0},
      {{"check", "-d", dict_, "TABLE"}, "This word exists\n", 0},
      {{"check", "-d", dict_, "-s", "TABLE"}, "This word does not exist\n", 1},
      {{"check", "--dict", dict_, "--case-sensitive", "Table"}, "This word exists\n", 0},
      {{"check", "-sd", dict_, "table"}, "This word exists\n", 0},
      {{"check", "-d", dict_, "CAF\xC3\x89"}, "This word exists\n", 0},  // CAFÉ
      {{"check", "-d", dict_, "x1"}, "This word exists\n", 0},
      {{"check", "-d", dict_, "x2"}, "This word does not exist\n", 1},
      {{"check", "-d", dict_, "ta\xC4\x85"}, "This word does not exist\n", 1},  // not in the page
      {{"check", "-d", dict_, "--", "-s"}, "This word does not exist\n", 1},
      {{"check", "-d", dict_, std::string(300, 'a')}, "This word does not exist\n", 1},
      // Options anywhere before "--", as GNU tools read them.
      {{"check", "TABLE", "-d", dict_}, "This word exists\n", 0},
      {{"check", "-d", dict_, "TABLE", "-s"}, "This word does not exist\n", 1},
      {{"check", "-q", "-d", dict_, "table"}, "", 0},
      {{"check", "--quiet", "-sd", dict_, "TABLE"}, "", 1},
      {{"check", "--dict=" + dict_, "--case=TABLE"}, "", 2},  // --case-sensitive takes no value
      {{"check", "--di", dict_, "--case", "TABLE"}, "This word does not exist\n", 1},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.exitCode, c.status) << c.args.back();
    // A usage error writes its message to standard error; the other rows must leave it empty.
    if (c.status != 2) {
      EXPECT_EQ(r.err, "");
    }
  }
  // Under POSIXLY_CORRECT the options end at the first operand: "-s" is a second word.
  const auto posix = Run({"check", "-d", dict_, "TABLE", "-s"}, "", {"POSIXLY_CORRECT=1"});
  // With two words the found ones are printed instead of a sentence. TABLE is found because -s was
  // not read as an option, and one word found is enough for status 0.
  EXPECT_EQ(posix.out, "TABLE\n");
  EXPECT_EQ(posix.exitCode, 0);
}

// Selected words are printed in the spelling given, not the stored one, and -v selects those that
// do not exist. The status is 0 if something was selected and 1 if nothing was, with or without
// -q. An operand "-" is replaced by the lines of standard input at its place, so "dog - do" prints
// dog, then tab, then do.
TEST_F(CliTest, CheckManyWordsGrepStyle) {
  // Mixes the line forms to be read: a carriage return that is dropped, a blank line that is no
  // word even under -v, and a last line without a newline. With -s, TAB falls out because only
  // "tab" is stored.
  const std::string input = "table\r\nnope\n\nTAB\ncaf\xC3\xA9\nzzz";
  const struct {
    std::vector<std::string> args;
    std::string in;
    const char* out;
    int status;
  } cases[] = {
      {{"check", "-d", dict_, "-"}, input, "table\nTAB\ncaf\xC3\xA9\n", 0},
      {{"check", "-d", dict_, "-s", "-"}, input, "table\ncaf\xC3\xA9\n", 0},
      {{"check", "-d", dict_, "-v", "-"}, input, "nope\nzzz\n", 0},
      {{"check", "-d", dict_, "-v", "table"}, "", "", 1},
      {{"check", "-d", dict_, "dog", "cat", "do"}, "", "dog\ndo\n", 0},
      {{"check", "-d", dict_, "-"}, "", "", 1},
      {{"check", "-d", dict_, "-"}, "cat\nmouse\n", "", 1},
      {{"check", "-d", dict_, "-q", "-"}, input, "", 0},
      {{"check", "-d", dict_, "-q", "-v", "-"}, "table\ndog\n", "", 1},
      {{"check", "-d", dict_, "--line-buffered", "dog", "-", "do"},
       "zz\ntab\n",
       "dog\ntab\ndo\n",
       0},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args, c.in);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.exitCode, c.status);
    EXPECT_EQ(r.err, "");
  }
}

// A line holding a NUL byte is no word: it does not exist and is reported, never looked up
// as its part before the NUL.
TEST_F(CliTest, CheckReportsALineHoldingANul) {
  // The length is given because a plain literal would end at the NUL. The 17 bytes are 6 for the
  // first line, 8 for the second and 3 for the last "zzz", which has no newline.
  const std::string input("table\ndog\0zzz\nzzz\n", 17);
  const auto found = Run({"check", "-d", dict_, "-"}, input);
  // A lookup that stopped at the NUL would find "dog" and print the second line here.
  EXPECT_EQ(found.out, "table\n");
  EXPECT_EQ(found.err, "velk-cli: (standard input):2: word holds a NUL byte\n");
  EXPECT_EQ(found.exitCode, 0);
  const auto missing = Run({"check", "-d", dict_, "-v", "-"}, input);
  // Under -v the line counts as not existing and is printed whole, with its NUL. The report does
  // not change the status, which is 0 because lines were selected.
  EXPECT_EQ(missing.out, std::string("dog\0zzz\nzzz\n", 12));
  EXPECT_EQ(missing.exitCode, 0);
}

// Input that is not text is said to be so, naming where, never dropped or echoed in silence;
// a byte order mark before the first line is no part of its word.
TEST_F(CliTest, InputThatIsNoTextIsSaidSo) {
  // The second line is invalid and the first is not: spell must skip the one and still accept
  // "dogg", which the dictionary lacks. That leaves "tabb" as the one word to report.
  const std::string personal = dir_.Write("personal.txt", "dogg\nzz\xFF\n").string();
  // What bad input does to the status depends on the command. check gives 2 with a pointer to help
  // when the bad word is its one operand, but 0 when another word was found. close gives 2 even
  // after a good query, and prints an empty line for the refused one. Input from a stream is
  // reported with its line number, an operand without one.
  const struct {
    std::vector<std::string> args;
    std::string in;
    std::string out;
    std::string err;
    int status;
  } cases[] = {
      {{"check", "-d", dict_, "-"}, "\xEF\xBB\xBFtable\nzzz\n", "table\n", "", 0},
      {{"close", "-d", dict_, "-"}, "\xEF\xBB\xBFtab\n", "tab\ttab\n", "", 0},
      {{"close", "-d", dict_, "-"},
       std::string("tab\nta\0b\n", 9),
       "tab\ttab\n\n",
       "velk-cli: (standard input):2: query holds a NUL byte\n",
       2},
      {{"check", "-d", dict_, "caf\xE9"},
       "",
       "",
       "velk-cli: word is not valid UTF-8 (byte 0xE9 at offset 3)\n"
       "Try 'velk-cli check --help' for more information.\n",
       2},
      {{"check", "-d", dict_, "table", "caf\xE9"},
       "",
       "table\n",
       "velk-cli: word is not valid UTF-8 (byte 0xE9 at offset 3)\n",
       0},
      {{"check", "-d", dict_, "-"},
       "table\nta\xC3\n",
       "table\n",
       "velk-cli: (standard input):2: word is not valid UTF-8 (byte 0xC3 at offset 2)\n",
       0},
      {{"close", "-d", dict_, "caf\xE9"},
       "",
       "",
       "velk-cli: query is not valid UTF-8 (byte 0xE9 at offset 3)\n"
       "Try 'velk-cli close --help' for more information.\n",
       2},
      {{"match", "-d", dict_, "ta\xFF*"},
       "",
       "",
       "velk-cli: pattern is not valid UTF-8 (byte 0xFF at offset 2)\n"
       "Try 'velk-cli match --help' for more information.\n",
       2},
      {{"spell", "-d", dict_, "-p", personal},
       "dogg tabb\n",
       "tabb\n",
       "velk-cli: " + personal + ":2: word is not valid UTF-8 (byte 0xFF at offset 2); skipped\n",
       1},
  };
  for (const auto& c : cases) {
    // Several rows end in the same argument, so the trace also names the command.
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const auto r = Run(c.args, c.in);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.exitCode, c.status);
  }
}

// A read error on standard input is trouble, reported as grep reports it, for every command
// that reads it.
TEST_F(CliTest, UnreadableStandardInputIsTrouble) {
  // A shell can open a folder for reading, but reading from it fails. This gives an error on the
  // read itself, after the program has started.
  const std::string folder = dir_.path().string();
  // build gets an output path because without -o it would end in a usage error with another
  // message. check gets -v, under which input wrongly taken as empty would give status 1 instead
  // of 2.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", "-d", dict_, "-v", "-"},
        {"close", "-d", dict_, "-"},
        {"spell", "-d", dict_},
        {"build", "-o", (dir_.path() / "out.bin").string()}}) {
    // The path is quoted because it becomes part of a shell script.
    const auto r = RunShell("< '" + folder + "'", args);
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_EQ(r.err, "velk-cli: (standard input): Is a directory\n") << args[0];
    EXPECT_EQ(r.out, "") << args[0];
  }
}

TEST_F(CliTest, DictionaryProblemsNameTheFile) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  const std::string text = dir_.Write("text.bin", "just some text\n").string();
  const std::string cut = dir_.Write("cut.bin", test::ImageBytes({0x54525157, 5, 0})).string();
  const std::string folder = dir_.path().string();
  const struct {
    std::string path;
    std::string err;
  } cases[] = {
      {missing, "velk-cli: " + missing + ": cannot open: No such file or directory\n"},
      {text, "velk-cli: " + text + ": not a dictionary\n"},
      {cut, "velk-cli: " + cut + ": truncated: header says 5 cells, file holds 0\n"},
      {folder, "velk-cli: " + folder + ": cannot open: Is a directory\n"},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", "-d", c.path, "word"},
          {"info", c.path},
          {"dump", c.path}}) {
      const auto r = Run(args);
      EXPECT_EQ(r.exitCode, 2) << args[0] << " " << c.path;
      EXPECT_EQ(r.err, c.err) << args[0];
      EXPECT_EQ(r.out, "");
    }
  }
  const auto none = Run({"check", "table"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err, "velk-cli: no dictionary is installed (in " +
                          (dir_.path() / "data").string() + "/velk/dictionaries, " +
                          (dir_.path() / "installed").string() +
                          "); give -d DICT or set VELK_DICTIONARY\n");
}

// A path that did not come from the command line: the message says where it came from.
TEST_F(CliTest, DictionaryProblemsSayWhereThePathCameFrom) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  const std::string reason = ": cannot open: No such file or directory\n";
  for (const std::string command : {"check", "close", "match", "spell", "info", "dump"}) {
    const auto fromEnvironment = Run({command, "x"}, "", {"VELK_DICTIONARY=" + missing});
    EXPECT_EQ(fromEnvironment.exitCode, 2) << command;
    if (command == "info" || command == "dump") {
      // Their operand is the dictionary: "x" is its name.
      EXPECT_EQ(fromEnvironment.err,
                "velk-cli: no dictionary named 'x'; no dictionary is installed\n");
      continue;
    }
    EXPECT_EQ(fromEnvironment.err, "velk-cli: " + missing + " (named by VELK_DICTIONARY)" + reason)
        << command;
  }
  WriteSettings("config", "[General]\ndicname=" + missing + "\n");
  const std::string settings = (dir_.path() / "config/Velk/Velk.conf").string();
  // A remembered dictionary that is gone gives way to the default, here none.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", "x"}, {"info"}, {"dump"}}) {
    const auto r = Run(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.starts_with("velk-cli: " + missing + " (named by " + settings +
                                  "): cannot open: No such file or directory; no dictionary is "
                                  "installed (in "))
        << r.err;
  }
}

// An option goes before the environment, and the user's settings before the system-wide ones. Exit
// status 0 or 1 shows which dictionary was opened.
TEST_F(CliTest, PicksTheDictionaryFromOptionEnvironmentOrSettings) {
  // Shares no word with dict_: "zebra" is found only here and "table" only there.
  const std::string other =
      dir_.Write("other.bin", test::ImageBytes(test::ImageOfWords({"zebra"}))).string();
  EXPECT_EQ(Run({"check", "table"}, "", {"VELK_DICTIONARY=" + dict_}).exitCode, 0);
  // The variable names a dictionary that has "table", so status 1 proves that -d won.
  EXPECT_EQ(Run({"check", "-d", other, "table"}, "", {"VELK_DICTIONARY=" + dict_}).exitCode, 1);

  // The system-wide default, then the user's own setting over it.
  WriteSettings("etc", "[General]\ndicname=" + other + "\n");
  EXPECT_EQ(Run({"check", "zebra"}).exitCode, 0);
  // The system-wide file stays in place, so the two checks below show that the user's setting
  // replaces it rather than adding a second dictionary. The value is quoted here and bare above;
  // both forms are read.
  WriteSettings("config", "[General]\ndicname=\"" + dict_ + "\"\n");
  EXPECT_EQ(Run({"check", "table"}).exitCode, 0);
  EXPECT_EQ(Run({"check", "zebra"}).exitCode, 1);
}

// A path misread in any of the three forms names no file, and check would then end with status 2
// instead of 0.
TEST_F(CliTest, ReadsSettingsAsTheDesktopProgramWritesThem) {
  // A folder with a space, a comma and a non-ASCII letter, quoted and escaped.
  const auto odd = dir_.path() / "my dicts, \xC3\xA9t\xC3\xA9";
  std::filesystem::create_directories(odd);
  // A copy under the odd path, so a successful lookup depends on reading that path correctly.
  std::filesystem::copy_file(dict_, odd / "w.bin");
  const std::string quoted = '"' + odd.string() + "/w.bin\"";
  // The first form has é as raw UTF-8. The second has carriage returns, spaces around the equals
  // sign and a dicname in another section that must be ignored. The third writes é as the escape
  // \xe9, its code point, rather than as the two bytes C3 A9.
  for (const std::string& text :
       {"[General]\ndicname=" + quoted + "\n",
        "[Other]\ndicname=/nowhere\n[General]\r\ndicname = " + quoted + "\r\n",
        "[General]\ndicname=\"" + dir_.path().string() + "/my dicts, \\xe9t\\xe9/w.bin\"\n"}) {
    WriteSettings("config", text);
    EXPECT_EQ(Run({"check", "table"}).exitCode, 0) << text;
  }
}

// The longest of the seven words are "Table" and "table" with 5 bytes. Facts that do not depend on
// how the cells were packed are checked by value; for the cell count and the root base just the
// label is looked for.
TEST_F(CliTest, InfoDescribesAndDumpListsTheDictionary) {
  const auto info = Run({"info", dict_});
  EXPECT_EQ(info.exitCode, 0);
  const auto size = std::filesystem::file_size(dict_);
  EXPECT_NE(info.out.find("file size: " + std::to_string(size) + " bytes\n"), std::string::npos);
  EXPECT_NE(info.out.find("words: 7\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("longest word: 5 bytes\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("cells: "), std::string::npos);
  EXPECT_NE(info.out.find("root base: "), std::string::npos);

  EXPECT_NE(info.out.find("code page: WINDOWS-1252\n"), std::string::npos) << info.out;

  // Words come in byte order, so capitals stand before small letters and a word before its
  // extensions: "do", then "dog". The é is stored as one byte and printed as UTF-8.
  const std::string words = "Table\nX1\ncaf\xC3\xA9\ndo\ndog\ntab\ntable\n";
  const auto dump = Run({"dump", dict_});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, words);
  // Like every dictionary command, they take -d and VELK_DICTIONARY too.
  EXPECT_EQ(Run({"dump", "-d", dict_}).out, words);
  EXPECT_EQ(Run({"dump"}, "", {"VELK_DICTIONARY=" + dict_}).out, words);
  // The whole text must equal the first run's, however the dictionary was named.
  EXPECT_EQ(Run({"info", "--dict", dict_}).out, info.out);
  EXPECT_EQ(Run({"info"}, "", {"VELK_DICTIONARY=" + dict_}).out, info.out);
}

// A dictionary made from hunspell's files says what it compounds and by which rules.
TEST_F(CliTest, InfoNamesTheCompoundPartsAndRules) {
  dir_.Write("c.aff",
             "SET UTF-8\nCOMPOUNDFLAG X\nCOMPOUNDMIN 2\nCHECKCOMPOUNDDUP\nCHECKCOMPOUNDREP\n"
             "REP 1\nREP a e\nFORCEUCASE F\nCHECKCOMPOUNDPATTERN 1\nCHECKCOMPOUNDPATTERN r b\n"
             "COMPOUNDRULE 1\nCOMPOUNDRULE nm*\n");
  const std::string dic = dir_.Write("c.dic", "5\nfoo/X\nbar/XF\nbaz/X\n1/n\n2/m\n").string();
  const std::string bin = (dir_.path() / "c.bin").string();
  ASSERT_EQ(Run({"build", "--hunspell", dic, "-o", bin}).exitCode, 0);
  const auto info = Run({"info", bin});
  EXPECT_EQ(info.exitCode, 0);
  EXPECT_NE(info.out.find("compound parts: 3 first, 3 inner, 3 last\n"), std::string::npos)
      << info.out;
  EXPECT_NE(info.out.find("compound rules: parts of 2 letters or more, no part twice in a row, "
                          "none a replacement away from a stored word, 1 forbidden joints, 1 "
                          "last parts that ask for a capital, 1 patterns of parts\n"),
            std::string::npos)
      << info.out;
  // A last part of FORCEUCASE wants a capital; r and b do not join.
  EXPECT_EQ(Run({"spell", "-d", bin}, "bazfoo Foobar foobar foobaz barbaz\n").out,
            "foobar\nbarbaz\n");
}

// ICU is opened by the commands that split text, name a language or sort by one, and by no
// other: the dynamic loader's own log (LD_DEBUG=files) names each library it opens.
TEST_F(CliTest, OnlyTheCommandsThatNeedIcuLoadIt) {
  dir_.Write("words.txt", "table\n");
  const std::string words = (dir_.path() / "words.txt").string();
  const std::string out = (dir_.path() / "out.bin").string();
  const struct {
    std::vector<std::string> args;
    const char* in;
    bool loadsIcu;
  } cases[] = {
      {{"check", "-d", dict_, "table"}, "", false},
      {{"check", "-d", dict_, "-"}, "table\ndog\n", false},
      {{"close", "-d", dict_, "tabel"}, "", false},
      {{"match", "-d", dict_, "t*"}, "", false},
      {{"dump", dict_}, "", false},
      {{"info", dict_}, "", false},
      {{"build", "-o", out, words}, "", false},
      {{"--help"}, "", false},
      {{"match", "-d", dict_, "--order=alphabetical", "t*"}, "", true},
      {{"spell", "-d", dict_}, "a tabel\n", true},
      {{"build", "--language", "pl", "-o", out, words}, "", true},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args, c.in, {"LD_DEBUG=files"});
    const std::string command = c.args[0];
    EXPECT_LE(r.exitCode, 1) << command << ": " << r.err;
    EXPECT_EQ(r.err.find("file=libicuuc.so") != std::string::npos, c.loadsIcu)
        << command << (c.loadsIcu ? " did not load ICU" : " loaded ICU");
  }
}

// An ICU that is not one (a library by its name without its functions) ends spell with the
// dynamic loader's status and a line that names it; check goes on without it.
TEST_F(CliTest, AnIcuWithoutItsFunctionsIsNamed) {
  const std::vector<std::string> env = {std::string("LD_LIBRARY_PATH=") + VELK_FAKE_ICU_DIR};
  const auto spell = Run({"spell", "-d", dict_}, "a tabel\n", env);
  EXPECT_EQ(spell.exitCode, 127);
  EXPECT_EQ(spell.out, "");
  EXPECT_NE(spell.err.find("velk-cli: cannot load libicuuc.so."), std::string::npos) << spell.err;
  EXPECT_NE(spell.err.find("ubrk_open"), std::string::npos) << spell.err;
  EXPECT_EQ(Run({"check", "-d", dict_, "table"}, "", env).exitCode, 0);
}

TEST_F(CliTest, HelpAndVersionAnswerWhereverTheyStand) {
  const auto help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: velk-cli [-d DICT] [-s] COMMAND")) << help.out;
  EXPECT_EQ(help.err, "");
  for (const std::string command : {"check", "close", "match", "spell", "info", "dump", "build"}) {
    // --help wins wherever it stands, even after operands that would be a usage error.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{command, "--help"}, {command, "a", "b", "c", "--help"}}) {
      const auto r = Run(args);
      EXPECT_EQ(r.exitCode, 0) << command;
      EXPECT_TRUE(r.out.starts_with("Usage: velk-cli " + command + " ")) << r.out;
      EXPECT_NE(r.out.find("--help"), std::string::npos) << command;
      EXPECT_EQ(r.err, "") << command;
    }
  }
  // --version anywhere, and long options shortened to a prefix before the command too.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                               {"--ver"},
                                               {"spell", "--version"},
                                               {"build", "--vers"},
                                               {"-d", dict_, "dump", "--version"}}) {
    const auto version = Run(args);
    EXPECT_TRUE(version.out.starts_with("velk-cli (Velk) 1.2\n")) << args[0] << version.out;
    EXPECT_EQ(version.exitCode, 0) << args[0];
  }
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-h"}, {"--he"}, {"help"}, {"-d", dict_, "--help", "check"}}) {
    EXPECT_EQ(Run(args).out, help.out) << args[0];
  }
}

// The options that every dictionary command takes may come before the command, and then
// the command's own win.
TEST_F(CliTest, GlobalOptionsBeforeTheCommand) {
  // A later -d replaces an earlier one, and the replaced path causes no error even though it
  // cannot be opened. In the "--" row "-s" is the operand of dump and goes before the -d given
  // earlier; there is no such file, hence status 2. The pattern "d?" matches "do" but not "dog",
  // as ? stands for one character.
  const struct {
    std::vector<std::string> args;
    const char* out;
    int status;
  } cases[] = {
      {{"-d", dict_, "check", "table"}, "This word exists\n", 0},
      {{"--di=" + dict_, "-s", "check", "TABLE"}, "This word does not exist\n", 1},
      {{"-sd", dict_, "check", "Table"}, "This word exists\n", 0},
      {{"-d", "/nonexistent.bin", "check", "-d", dict_, "dog"}, "This word exists\n", 0},
      {{"-d", dict_, "dump", "--", "-s"}, "", 2},  // "-s" is a file name after "--"
      {{"--dict", dict_, "match", "d?"}, "do\n", 0},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.out, c.out) << c.args[1];
    // Standard error is added to the failure text, since a status of 2 alone does not say what
    // went wrong.
    EXPECT_EQ(r.exitCode, c.status) << c.args[1] << r.err;
  }
  // Even under POSIXLY_CORRECT the options before the command are read.
  EXPECT_EQ(Run({"-d", dict_, "check", "dog"}, "", {"POSIXLY_CORRECT=1"}).exitCode, 0);
}

// A usage error of a command points at the command's own --help; one before any command, at
// the program's.
TEST_F(CliTest, UsageErrorIsOneLineAndAPointerToHelp) {
  // helpOf ends in a space when it names a command, so one format gives both "velk-cli check
  // --help" and "velk-cli --help". An option given after a command that lacks it is unknown there,
  // but one given before the command is valid by itself, so it is refused by its long name once
  // the command is known: "info takes no option --case-sensitive".
  const struct {
    std::vector<std::string> args;
    std::string message;
    std::string helpOf;
  } cases[] = {
      {{}, "no command given", ""},
      {{"frobnicate"}, "unknown command 'frobnicate'", ""},
      {{"-v", "check", "x"}, "invalid option -- 'v'", ""},
      {{"--frob", "check", "x"}, "unrecognized option '--frob'", ""},
      {{"-d", dict_}, "no command given", ""},
      {{"check", "-x", "word"}, "invalid option -- 'x'", "check "},
      {{"check", "--frobnicate", "word"}, "unrecognized option '--frobnicate'", "check "},
      {{"check", "word", "-d"}, "option requires an argument -- 'd'", "check "},
      {{"check", "--dict"}, "option '--dict' requires an argument", "check "},
      {{"check", "--quiet=yes", "w"}, "option '--quiet' doesn't allow an argument", "check "},
      {{"check", "-d", dict_}, "check needs a word, or - for standard input", "check "},
      {{"close", "-d", dict_}, "close needs a query, or - for queries on standard input", "close "},
      {{"match", "-d", dict_, std::string(300, 'a')},
       "the pattern has 300 bytes in the code page; at most 255 are allowed",
       "match "},
      {{"info", dict_, dict_}, "info takes one dictionary file", "info "},
      {{"dump", dict_, dict_}, "dump takes one dictionary file", "dump "},
      {{"build", "w.txt"}, "build needs -o OUT, the dictionary file to write", "build "},
      // -s means nothing to info and dump, -d nothing to build.
      {{"dump", "-s", dict_}, "invalid option -- 's'", "dump "},
      {{"info", "--case-sensitive", dict_}, "unrecognized option '--case-sensitive'", "info "},
      {{"-s", "info", dict_}, "info takes no option --case-sensitive", "info "},
      {{"-d", dict_, "build", "-o", "x.bin"}, "build takes no option --dict", "build "},
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    // Compares the whole of standard error, so an extra line or a second message fails the test.
    EXPECT_EQ(r.err, "velk-cli: " + c.message + "\nTry 'velk-cli " + c.helpOf +
                         "--help' for more information.\n");
    EXPECT_EQ(r.out, "");
  }
}

// Output that cannot be written is trouble, and the message says why; --help and --version
// too, as grep does.
TEST_F(CliTest, WriteErrorsSayWhy) {
  // The rows cover short answers, lists and help texts. Short output may stay in a buffer until
  // the program ends, so a failed write can first show at the final flush.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"--version"},
                                               {"check", "--help"},
                                               {"check", "-d", dict_, "table"},
                                               {"check", "-d", dict_, "table", "dog"},
                                               {"match", "-d", dict_, "*"},
                                               {"close", "-d", dict_, "table"},
                                               {"dump", dict_},
                                               {"info", dict_}}) {
    // /dev/full can be opened, but writing to it fails for lack of space.
    const auto r = RunShell("> /dev/full", args);
    // Trouble overrides the answer: "table" exists, which would otherwise give status 0.
    EXPECT_EQ(r.exitCode, 2) << args[0];
    EXPECT_EQ(r.err, "velk-cli: cannot write output: No space left on device\n") << args[0];
  }
}

// --order=alphabetical lists close, match and dump in the order of the dictionary's language:
// Polish ł after l and ś after s, not after z as in the code page's byte order; byte order
// stays the default, and an unknown order is a usage error.
TEST_F(CliTest, AlphabeticalOrderFollowsTheLanguage) {
  const std::string polish = (dir_.path() / "polish.bin").string();
  ASSERT_EQ(Run({"build", "--language", "pl", "-o", polish, "-"},
                "zebra\nłódź\nlody\nŁask\nser\nśnieg\nsęk\nLublin\nlas\nłas\nmas\n")
                .exitCode,
            0);
  const std::string bytes = "Lublin\nlas\nlody\nmas\nser\nsęk\nzebra\nśnieg\nŁask\nłas\nłódź\n";
  const std::string alphabetical =
      "las\nlody\nLublin\nłas\nŁask\nłódź\nmas\nser\nsęk\nśnieg\nzebra\n";
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"dump", polish}, bytes},
      {{"dump", "--order=bytes", polish}, bytes},
      {{"dump", "--order=alphabetical", polish}, alphabetical},
      {{"match", "-d", polish, "*"}, bytes},
      {{"match", "--order", "alphabetical", "-d", polish, "*"}, alphabetical},
      {{"close", "-d", polish, "--distance", "las"}, "las\t0\nmas\t1\nłas\t1\n"},
      {{"close", "--order=alphabetical", "-d", polish, "--distance", "las"},
       "las\t0\nłas\t1\nmas\t1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const auto r = Run(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
  const auto wrong = Run({"match", "--order=random", "-d", polish, "*"});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err,
            "velk-cli: invalid order 'random': bytes or alphabetical\n"
            "Try 'velk-cli match --help' for more information.\n");
}

}  // namespace
}  // namespace velk
