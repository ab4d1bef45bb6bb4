// velk-cli build run as a process: what it writes, what it says, and that a failed build
// leaves no file and never clobbers the old one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/folder_contents.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using test::RunCli;
using Words = std::vector<std::string>;

// The words of the dictionary file, in the order the engine gives them.
Words WordsOfFile(const fs::path& file) { return test::AllWords(test::OpenFile(file)); }

class BuildCommandTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }
  // Runs build -o out.bin ARGS with in on standard input, where out.bin holds the word "old".
  test::ProcessResult BuildOverOld(const Words& args, const std::string& in) const {
    const std::string out = dir_.Write("out.bin", test::ImageBytes(test::ImageOfWords({"old"})));
    Words all = {"build", "-o", out};
    all.insert(all.end(), args.begin(), args.end());
    return RunCli(all, in);
  }
  test::TempDir dir_;
};

// The expected words are bytes of the dictionary's code page, Windows-1252 here, in byte order:
// "Table" comes before "café", and "café" before "table". So the UTF-8 pair C3 A9 comes back as
// E9, and the euro sign, A4 in ISO-8859-15, as 80. The CRLF, the empty line and the word present
// in both files must leave no trace.
TEST_F(BuildCommandTest, CompilesFilesAndStandardInput) {
  const std::string first = dir_.Write("first.txt", "table\r\nTable\n\ncaf\xC3\xA9\n").string();
  const std::string second = dir_.Write("second.txt", "tab\ntable\n").string();
  // Without a file argument the list comes from standard input; "-" names standard input
  // explicitly, so it can be combined with files. "--" ends the options, and a "-" after it still
  // means standard input.
  const struct {
    Words args;
    std::string in;
    Words words;
  } cases[] = {
      {{first}, "", {"Table", "caf\xE9", "table"}},
      {{first, second}, "", {"Table", "caf\xE9", "tab", "table"}},
      {{}, "zebra\nant\n", {"ant", "zebra"}},
      {{"-"}, "zebra\n", {"zebra"}},
      {{second, "-"}, "ant\n", {"ant", "tab", "table"}},
      {{"--input-encoding", "cp1252", "--", "-"}, "caf\xE9\r\n", {"caf\xE9"}},
      {{"--input-encoding=utf8", "-"}, "caf\xC3\xA9\n", {"caf\xE9"}},
      {{"--input-encoding", "ISO-8859-15", "-"}, "\xA4uro\n", {"\x80uro"}},
  };
  for (const auto& c : cases) {
    const std::string out = Path("out.bin");
    Words args = {"build", "-o", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args, c.in);
    // This has to stop the test: out.bin is shared by the cases, and after a failed build it would
    // still hold the words of the case before.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(WordsOfFile(out), c.words);
  }
}

TEST_F(BuildCommandTest, SummaryTellsWhatWasWritten) {
  const std::string out = Path("out.bin");
  // "ab" is given twice but counts once, hence the 2 words expected below. The cell and byte
  // counts are worked out from the size of the file written, so the summary is checked against the
  // file itself.
  const auto r = RunCli({"build", "--output", out}, "ab\nb\nab\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The root, and the node after "a", are the two nodes with transitions.
  const std::string expected = "velk-cli: wrote " + out + ": 2 words, 2 nodes, " +
                               std::to_string((fs::file_size(out) - 12) / 4) + " cells, " +
                               std::to_string(fs::file_size(out)) + " bytes, fill ";
  // The fill and the time taken are not fixed here, so the start is compared exactly and the rest
  // just by its landmarks.
  EXPECT_EQ(r.err.substr(0, expected.size()), expected) << r.err;
  EXPECT_NE(r.err.find("%, code page WINDOWS-1252, "), std::string::npos) << r.err;
  EXPECT_TRUE(r.err.ends_with(" s\n")) << r.err;
}

// Words that no 8-bit code page holds, from word lists and from hunspell's files, are held in
// UTF-8; --code-page UTF-8 puts any list there; the searches count their characters.
TEST_F(BuildCommandTest, WordsNoCodePageHoldsAreBuiltInUtf8) {
  const std::string korean = dir_.Write("korean.txt", "사랑\n사람\n한국어\n").string();
  dir_.Write("hi.aff", "SET UTF-8\nSFX A Y 1\nSFX A 0 ों .\n");
  const std::string dic = dir_.Write("hi.dic", "2\nलड़का/A\nनमस्ते\n").string();
  const struct {
    Words args;
    Words words;
  } cases[] = {
      {{korean}, {"사람", "사랑", "한국어"}},
      {{"--hunspell", dic, "--language", "hi"}, {"नमस्ते", "लड़का", "लड़काों"}},
      {{"--code-page", "UTF-8", "-"}, {"café", "table"}},
  };
  for (const auto& c : cases) {
    const std::string out = Path("out.bin");
    Words args = {"build", "-o", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args, "table\ncafé\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("code page UTF-8"), std::string::npos) << r.err;
    const auto info = RunCli({"info", out});
    EXPECT_NE(info.out.find("code page: UTF-8"), std::string::npos) << info.out;
    const auto dump = RunCli({"dump", out});
    std::string listed;
    for (const std::string& word : c.words) listed += word + "\n";
    EXPECT_EQ(dump.out, listed);
  }
  const std::string out = Path("korean.bin");
  ASSERT_EQ(RunCli({"build", "-o", out, korean}).exitCode, 0);
  EXPECT_EQ(RunCli({"match", "-d", out, "사?"}).out, "사람\n사랑\n");
  EXPECT_EQ(RunCli({"close", "-d", out, "--distance", "사랑"}).out, "사랑\t0\n사람\t1\n");
  EXPECT_EQ(RunCli({"check", "-d", out, "한국어"}).exitCode, 0);
}

// Skipping stops at a share of the words (1% unless told), so that a dictionary that lost
// most of its words is never reported as built; a build left with no word fails too.
TEST_F(BuildCommandTest, SkipInvalidLeavesOutAndCountsWithinItsShare) {
  const std::string list = "good\n\xE4\xB8\xAD\nbad\xFF\nfine\n";  // 2 of 4 cannot be held
  const std::string tooMany = "velk-cli: --skip-invalid would skip 2 of 4 (50.00%), more than ";
  const std::string lacks =
      "; the code page WINDOWS-1252 lacks \xE4\xB8\xAD (U+4E2D); "
      "--skip-invalid=PERCENT allows a larger share\n";
  const std::string empty =
      "velk-cli: " + Path("out.bin") + ": no word to write; nothing written\n";
  const std::string skipped = "velk-cli: skipped 2 invalid words\nvelk-cli: wrote ";
  const Words old = {"old"}, kept = {"fine", "good"};
  const struct {
    Words args;
    std::string in;
    int status;
    std::string err;  // its start
    Words words;      // of the file afterwards
  } cases[] = {
      {{"--skip-invalid=50"}, list, 0, skipped, kept},
      {{"--skip-invalid=100"}, list, 0, skipped, kept},
      // UTF-8 holds 中: only the line that is no UTF-8 is left out, 1 of 4.
      {{"--skip-invalid"},
       list,
       2,
       "velk-cli: --skip-invalid would skip 1 of 4 (25.00%), more than 1%; "
       "--skip-invalid=PERCENT allows a larger share\n",
       old},
      {{"--skip-invalid=49.9"}, list, 2, tooMany + "49.9%" + lacks, old},
      {{"--skip-invalid=0"}, "a\nb\n", 0, "velk-cli: wrote ", {"a", "b"}},
      {{"--skip-invalid=100"}, "bad\xFF\n", 2, empty, old},
      {{}, "", 2, empty, old},
      {{}, "\n\r\n\n", 2, empty, old},
      {{"--skip-invalid=101"},
       list,
       2,
       "velk-cli: --skip-invalid takes a percentage from 0 to 100, not '101'\nTry",
       old},
      {{"--skip-invalid=some"},
       list,
       2,
       "velk-cli: --skip-invalid takes a percentage from 0 to 100, not 'some'\nTry",
       old},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? c.in : c.args[0]);
    const auto r = BuildOverOld(c.args, c.in);
    EXPECT_EQ(r.exitCode, c.status);
    EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    EXPECT_EQ(WordsOfFile(Path("out.bin")), c.words);
  }
}

// A hunspell dictionary as Debian ships them: Windows line ends, a comment in the .dic, a stem
// whose flags hunspell cannot read. The build names the bad line and goes on.
TEST_F(BuildCommandTest, HunspellFilesAreReadAsHunspellReadsThem) {
  const std::string dic =
      dir_.Write("t.dic", "4\r\n# comment\r\nA/S\r\nhus/1\r\nmand\r\n").string();
  dir_.Write("t.aff", "SET UTF-8\r\nFLAG num\r\nSFX 1 Y 1\r\nSFX 1 0 e .\r\n");
  const std::string out = Path("out.bin");
  const auto r = RunCli({"build", "-o", out, "--hunspell", dic});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.err.starts_with("velk-cli: " + dic + ":3: a number flag is not a number: 'S'\n"))
      << r.err;
  EXPECT_EQ(WordsOfFile(out), (Words{"hus", "huse", "mand"}));

  const struct {
    Words args;
    std::string err;  // its last line
  } failures[] = {
      {{"--hunspell", dir_.Write("none.dic", "1\n# nothing\n").string(), "--aff", Path("t.aff")},
       "velk-cli: " + out + ": no word to write; nothing written\n"},
      {{"--hunspell", dic, "--max-forms=2"},
       "velk-cli: " + dic +
           ": its stems would give about 3 forms, more than the limit of 2 (--max-forms)\n"},
      {{"--hunspell", dic, "--max-forms=many"},
       "velk-cli: --max-forms takes a number of forms, not 'many'\n"},
      {{"--max-forms=3"}, "velk-cli: --aff, --forms and --max-forms go with --hunspell\n"},
  };
  for (const auto& c : failures) {
    const auto f = BuildOverOld(c.args, "word\n");
    EXPECT_EQ(f.exitCode, 2);
    EXPECT_TRUE(f.err.ends_with(c.err) || f.err.starts_with(c.err)) << f.err;
    EXPECT_EQ(WordsOfFile(out), Words{"old"});
  }
}

TEST_F(BuildCommandTest, FailedBuildKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string out = Path("out.bin");
  const std::string old = test::ImageBytes(test::ImageOfWords({"old"}));
  const std::string list = dir_.Write("list.txt", "fine\n\nna\xC3\xAFve\nbad\xE9\n").string();
  // Hunspell dictionaries that give no form: no stem, every letter ignored, every form one
  // that input conversion changes.
  fs::create_directory(dir_.path() / "hun");
  auto hunspell = [&](const std::string& name, const std::string& aff, const std::string& dic) {
    dir_.Write("hun/" + name + ".aff", aff);
    return dir_.Write("hun/" + name + ".dic", dic).string();
  };
  const std::string none = hunspell("none", "SET UTF-8\n", "0\n");
  const std::string ignored = hunspell("ignored", "SET UTF-8\nIGNORE abc\n", "2\nabc\ncab\n");
  const std::string circular =
      hunspell("circular", "SET UTF-8\nICONV 2\nICONV a b\nICONV b a\n", "2\nab\nba\n");
  auto noForm = [&](const std::string& dic, int stems) {
    return "velk-cli: " + dic + ": " + std::to_string(stems) +
           " stems gave 0 forms\nvelk-cli: " + out + ": no word to write; nothing written\n";
  };
  const struct {
    Words args;
    std::string in;
    std::string err;
  } cases[] = {
      {{list},
       "",
       "velk-cli: " + list +
           ":4: not valid UTF-8 (byte 0xE9 at offset 3); give the list's encoding with "
           "--input-encoding\n"},
      {{},
       "ok\n" + std::string(256, 'x') + "\n",
       "velk-cli: (standard input):2: word of 256 bytes; a word holds at most 255\n"},
      {{"--input-encoding=utf-8", "-", list},
       "ok\n",
       "velk-cli: " + list + ":4: not valid UTF-8 (byte 0xE9 at offset 3)\n"},
      {{"--input-encoding", "cp1252", "-"},
       std::string("a\0b\n", 4),
       "velk-cli: (standard input):1: holds a NUL byte\n"},
      {{Path("missing.txt")},
       "",
       "velk-cli: " + Path("missing.txt") + ": cannot open: No such file or directory\n"},
      {{dir_.path().string()}, "", "velk-cli: " + dir_.path().string() + ": Is a directory\n"},
      // A build of no word never replaces a dictionary with an empty one.
      {{}, "", "velk-cli: " + out + ": no word to write; nothing written\n"},
      {{"-"}, "\n\r\n\n", "velk-cli: " + out + ": no word to write; nothing written\n"},
      {{"--hunspell", none}, "", noForm(none, 0)},
      {{"--hunspell", ignored}, "", noForm(ignored, 0)},
      {{"--hunspell", circular}, "", noForm(circular, 2)},
      // Errors stay short: a form too long for a dictionary is cut in the message.
      {{"--hunspell", hunspell("long", "SET UTF-8\n", "1\n" + std::string(10'000'000, 'a') + "\n")},
       "",
       "velk-cli: " + Path("hun/long.dic") + ": the form " + std::string(40, 'a') +
           "... (10000000 characters) is longer than 255 letters\n"},
  };
  for (const auto& c : cases) {
    dir_.Write("out.bin", old);
    Words args = {"build", "-o", out};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = RunCli(args, c.in);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.substr(0, 1000), c.err.substr(0, 1000));
    EXPECT_EQ(test::FileContents(out), old);
    EXPECT_EQ(test::EntryNames(dir_.path()), (Words{"hun", "list.txt", "out.bin"}));
  }
}

// The output is none of the inputs: the same file by its name, through a link, as a hard link,
// as standard input, as a hunspell dictionary's .dic or .aff. The input stays as it was.
TEST_F(BuildCommandTest, AnOutputThatIsAnInputIsRefused) {
  const std::string words = dir_.Write("words.txt", "ant\nbee\n").string();
  fs::create_symlink("words.txt", dir_.path() / "link.txt");
  fs::create_hard_link(words, dir_.path() / "hard.txt");
  const std::string dic = dir_.Write("t.dic", "1\nant/S\n").string();
  const std::string aff = dir_.Write("t.aff", "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n").string();
  const std::string other = dir_.Write("other.aff", "SET UTF-8\n").string();
  auto refused = [](const std::string& out, const std::string& input) {
    return "velk-cli: " + out + ": it is also an input (" + input +
           "); write the dictionary to another file\n";
  };
  const std::string cli = VELK_CLI_PATH;
  const struct {
    Words argv;
    std::string err;
  } cases[] = {
      {{cli, "build", "-o", words, words}, refused(words, words)},
      {{cli, "build", "-o", Path("link.txt"), words}, refused(Path("link.txt"), words)},
      {{cli, "build", "-o", words, Path("link.txt")}, refused(words, Path("link.txt"))},
      {{cli, "build", "-o", Path("hard.txt"), Path("other.aff"), words},
       refused(Path("hard.txt"), words)},
      {{"/bin/sh", "-c", "exec \"$0\" build -o \"$1\" < \"$1\"", cli, words},
       refused(words, "standard input")},
      {{"/bin/sh", "-c", "exec \"$0\" build -o - \"$1\" >> \"$1\"", cli, words},
       refused("(standard output)", words)},
      {{cli, "build", "--hunspell", dic, "-o", dic}, refused(dic, dic)},
      {{cli, "build", "--hunspell", dic, "-o", aff}, refused(aff, aff)},
      {{cli, "build", "--hunspell", dic, "--aff", other, "-o", other}, refused(other, other)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argv.back());
    const auto r = test::RunProcess(c.argv);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(test::FileContents(words), "ant\nbee\n");
    EXPECT_EQ(test::FileContents(dic), "1\nant/S\n");
    EXPECT_EQ(test::FileContents(other), "SET UTF-8\n");
  }
  EXPECT_EQ(test::EntryNames(dir_.path()),
            (Words{"hard.txt", "link.txt", "other.aff", "t.aff", "t.dic", "words.txt"}));
}

TEST_F(BuildCommandTest, TargetThatCannotBeWrittenIsAnError) {
  dir_.Write("file", "");
  // The folder used as a target has something in it, so the last check can tell that it was left
  // as it was.
  fs::create_directories(dir_.path() / "folder" / "inside");
  // In the first two cases the error names the parent folder, because no file can be created
  // there. In the third the parent is fine, and it is the target itself that cannot be replaced.
  const struct {
    std::string out;
    std::string err;
  } cases[] = {
      {Path("missing/out.bin"),
       "velk-cli: cannot create a file in " + Path("missing") + ": No such file or directory\n"},
      {Path("file/out.bin"),
       "velk-cli: cannot create a file in " + Path("file") + ": Not a directory\n"},
      {Path("folder"), "velk-cli: cannot replace " + Path("folder") + ": Is a directory\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli({"build", "-o", c.out}, "word\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(test::EntryNames(dir_.path()), (Words{"file", "folder"}));
  EXPECT_EQ(test::EntryNames(dir_.path() / "folder"), Words{"inside"});
}

// -o: a symbolic link is written through, a FIFO or a device is refused, "-" is standard
// output.
TEST_F(BuildCommandTest, OutputThroughALinkOrToStandardOutput) {
  const std::string expected = test::ImageBytes(test::ImageOfWords({"ant", "bee"}));
  dir_.Write("target.bin", "old");
  // The link's target is relative, so it is resolved from the folder that holds the link, not from
  // the working directory of the process.
  fs::create_symlink("target.bin", dir_.path() / "link.bin");
  const auto linked = RunCli({"build", "-o", Path("link.bin")}, "bee\nant\n");
  ASSERT_EQ(linked.exitCode, 0) << linked.err;
  // Renaming a new file over the link's own name would turn the link into a regular file and leave
  // "old" in target.bin; these two checks exclude both.
  EXPECT_TRUE(fs::is_symlink(dir_.path() / "link.bin"));
  EXPECT_EQ(test::FileContents(dir_.path() / "target.bin"), expected);

  const auto piped = RunCli({"build", "-o", "-"}, "bee\nant\n");
  ASSERT_EQ(piped.exitCode, 0) << piped.err;
  // Standard output must hold the image and nothing else, which is why the summary is looked for
  // on standard error.
  EXPECT_EQ(piped.out, expected);
  EXPECT_TRUE(piped.err.starts_with("velk-cli: wrote (standard output): 2 words")) << piped.err;

  // Nobody reads from this FIFO, so an ordinary open for writing would block and the test would
  // hang. The refusal has to come from looking at the file's kind first.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const auto fifo = RunCli({"build", "-o", Path("fifo")}, "ant\n");
  EXPECT_EQ(fifo.exitCode, 2);
  EXPECT_EQ(fifo.err,
            "velk-cli: cannot replace " + Path("fifo") + ": it is a FIFO, not a regular file\n");
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  EXPECT_EQ(test::EntryNames(dir_.path()), (Words{"fifo", "link.bin", "target.bin"}));
}

// Any encoding iconv knows, in any letter case; a bad byte is named with its line.
TEST_F(BuildCommandTest, InputEncodingTakesIconvNames) {
  for (const std::string name : {"latin1", "ISO-8859-15", "cp1252", "Windows-1252", "UTF8"}) {
    // "é" is the single byte E9 in the four single-byte encodings listed; UTF8 alone needs the
    // two-byte form. All must end up as the same word.
    const std::string in = name == "UTF8" ? "caf\xC3\xA9\n" : "caf\xE9\n";
    const auto r = RunCli({"build", "-o", Path("out.bin"), "--input-encoding", name}, in);
    ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err;
    EXPECT_EQ(WordsOfFile(Path("out.bin")), Words{"caf\xE9"}) << name;
  }
  // Windows-1252 assigns no character to 0x81, so the conversion fails. The message repeats the
  // encoding's name as it was typed, and counts the offset from 0 within the line: "n" and "a"
  // come before the byte.
  const auto bad =
      RunCli({"build", "-o", Path("bad.bin"), "--input-encoding=cp1252"}, "ok\nna\x81ve\n");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err, "velk-cli: (standard input):2: not valid cp1252 (byte 0x81 at offset 2)\n");
  EXPECT_FALSE(fs::exists(Path("bad.bin")));
}

// As the superuser (CI runs so), velk-cli runs as nobody, whom permissions bind.
TEST_F(BuildCommandTest, UnwritableFolderKeepsTheOldFile) {
  // The process may run as another user, who must be able to pass through this folder to reach the
  // locked one.
  fs::permissions(dir_.path(), fs::perms::all);
  const fs::path locked = dir_.path() / "locked";
  fs::create_directory(locked);
  const std::string old = test::ImageBytes(test::ImageOfWords({"old"}));
  const std::string out = dir_.Write("locked/out.bin", old).string();
  // Without write permission no file can be created in the folder, while what is in it can still
  // be read. The owner's bits apply when the test runs as an ordinary user, the others' bits when
  // velk-cli runs as nobody.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  Words unprivileged = {VELK_CLI_PATH, "build", "-o", out};
  // The superuser is not held back by permission bits, so the build would succeed. setpriv drops
  // the user, the group and the supplementary groups before it runs velk-cli with the same
  // arguments.
  if (::geteuid() == 0) {
    unprivileged.insert(unprivileged.begin(),
                        {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  const auto r = test::RunProcess(unprivileged, "word\n");
  // Done before the checks, so that the folder can be emptied again whatever they find.
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "velk-cli: cannot create a file in " + locked.string() + ": Permission denied\n");
  EXPECT_EQ(test::FileContents(out), old);
}

TEST_F(BuildCommandTest, UsageErrorsSayWhatIsWrong) {
  const struct {
    Words args;
    std::string firstLine;
  } cases[] = {
      {{"build", "words.txt"}, "velk-cli: build needs -o OUT, the dictionary file to write\n"},
      {{"build", "-o"}, "velk-cli: option requires an argument -- 'o'\n"},
      {{"build", "-o", Path("x.bin"), "--input-encoding", "klingon"},
       "velk-cli: unknown input encoding 'klingon' (iconv --list shows the names it knows)\n"},
      {{"build", "-o", Path("x.bin"), "--skip-all"},
       "velk-cli: unrecognized option '--skip-all'\n"},
      {{"build", "-o", Path("x.bin"), "--code-page", "latin1"},
       "velk-cli: unknown code page 'latin1' (a dictionary can be in WINDOWS-1252, WINDOWS-1250, "
       "WINDOWS-1251, WINDOWS-1253, WINDOWS-1254, WINDOWS-1257, ISO-8859-3, ISO-8859-16, "
       "WINDOWS-1255, WINDOWS-1256, WINDOWS-874, RK1048 or UTF-8)\n"},
  };
  for (const auto& c : cases) {
    const auto r = RunCli(c.args, "word\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, c.firstLine + "Try 'velk-cli build --help' for more information.\n");
  }
  EXPECT_TRUE(test::EntryNames(dir_.path()).empty());
}

TEST_F(BuildCommandTest, AmericanEnglishListCompilesToTheWordsOfTheList) {
  const fs::path list = "/usr/share/dict/american-english";
  if (!fs::exists(list)) GTEST_SKIP() << "wamerican is not installed";
  const std::string out = Path("english.bin");
  const auto r = RunCli({"build", "-o", out, list.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Words expected = test::SystemWordList("american-english");
  // The dictionary gives its words in byte order and once each, so the list is brought to the same
  // form. std::string compares characters as unsigned bytes, which puts accented letters after
  // "z", as the dictionary does.
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(WordsOfFile(out), expected);
  // Stronger than comparing words: the file must be, byte for byte, the image built in memory from
  // the sorted list.
  EXPECT_EQ(test::FileContents(out), test::ImageBytes(test::ImageOfWords(expected)));
}

// -o names of descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) mean writing to the
// descriptor, as -o - does: the file it is open on is appended to, never replaced by rename.
TEST_F(BuildCommandTest, OutputToADescriptorsNameWritesToTheDescriptor) {
  const std::string image = test::ImageBytes(test::ImageOfWords({"ant"}));
  for (const std::string name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    // Written anew for each name, so every round starts from "kept" alone. The shell opens it with
    // >>, and exec then puts velk-cli in the shell's place, so the exit code is velk-cli's own.
    const fs::path log = dir_.Write("log", "kept\n");
    const auto r = test::RunProcess(
        {"/bin/sh", "-c", "exec \"$0\" build -o \"$1\" >> \"$2\"", VELK_CLI_PATH, name, log},
        "ant\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.starts_with("velk-cli: wrote (standard output): 1 words")) << r.err;
    // "kept" survives only if the image went through the open descriptor; truncating the file or
    // renaming another over it would lose that line.
    EXPECT_EQ(test::FileContents(log), "kept\n" + image);
  }
  const fs::path other = dir_.Write("other", "kept\n");
  const auto r = test::RunProcess(
      {"/bin/sh", "-c", "exec \"$0\" build -o /dev/fd/5 5>> \"$1\"", VELK_CLI_PATH, other},
      "ant\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(test::FileContents(other), "kept\n" + image);
  EXPECT_EQ(test::EntryNames(dir_.path()), (Words{"log", "other"}));

  // A failed write says so once.
  const auto full = test::RunProcess(
      {"/bin/sh", "-c", "exec \"$0\" build -o - > /dev/full", VELK_CLI_PATH}, "ant\n");
  // On /dev/full every write fails with ENOSPC. The message is compared whole, so a second report,
  // from closing the stream for instance, would fail the test.
  EXPECT_EQ(full.exitCode, 2);
  EXPECT_EQ(full.err, "velk-cli: cannot write output: No space left on device\n");
}

// Rebuilding a private dictionary leaves it private.
TEST_F(BuildCommandTest, RebuildKeepsTheModeOfTheOldFile) {
  // The old contents are no dictionary: a build replaces a regular file without asking what it
  // holds.
  const std::string out = dir_.Write("out.bin", "old").string();
  ASSERT_EQ(::chmod(out.c_str(), 0600), 0);
  const auto r = RunCli({"build", "-o", out}, "ant\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct stat st;
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  // The mask drops the file-type bits. A file newly created under the common umask of 022 would
  // show 0644 here instead.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(WordsOfFile(out), Words{"ant"});
}

// A line longer than any word is refused (or skipped) once it passes the bound, without being
// read whole: a gigabyte without a line end is refused as soon as as its first 4 KiB are in.
TEST_F(BuildCommandTest, ALineLongerThanAnyWordIsRefusedAsSoonAsItIsSeen) {
  const fs::path endless = dir_.path() / "endless.txt";
  { std::ofstream(endless) << "ok\n"; }
  fs::resize_file(endless, std::uintmax_t{1} << 30);  // a sparse gigabyte of NUL bytes
  const std::string line(100000, 'x');
  const struct {
    Words args;
    std::string in;
    int status;
    std::string err;  // its start
    Words words;
  } cases[] = {
      {{endless.string()},
       "",
       2,
       "velk-cli: " + endless.string() +
           ":2: line of more than 4096 bytes; a word holds at most 255\n",
       {"old"}},
      {{},
       "a\n" + line + "\nb\n",
       2,
       "velk-cli: (standard input):2: line of more than 4096 bytes; a word holds at most 255\n",
       {"old"}},
      {{"--skip-invalid=50"},
       "a\n" + line + "\nb\n" + line,
       0,
       "velk-cli: skipped 2 invalid words\n",
       {"a", "b"}},
      {{"--skip-invalid=50", "-", endless.string()},
       "a\n",
       0,
       "velk-cli: skipped 1 invalid word\n",
       {"a", "ok"}},
  };
  for (const auto& c : cases) {
    const auto r = BuildOverOld(c.args, c.in);
    EXPECT_EQ(r.exitCode, c.status);
    EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    EXPECT_EQ(WordsOfFile(Path("out.bin")), c.words);
  }
}

// A list read a piece at a time gives the line numbers of the whole list, and a list in an
// encoding whose lines do not end in a single 0x0A (UTF-16) is read whole.
TEST_F(BuildCommandTest, ListsLongerThanAPieceKeepTheirLineNumbers) {
  std::string list;
  for (int i = 0; i < 300000; ++i) list.append("w").append(std::to_string(i)).append("\n");
  list += "bad\xFF\n";
  const auto r = RunCli({"build", "-o", Path("out.bin")}, list);
  EXPECT_EQ(r.exitCode, 2);
  // Cut at the semicolon to leave out the hint about --input-encoding.
  EXPECT_EQ(r.err.substr(0, r.err.find(';')),
            "velk-cli: (standard input):300001: not valid UTF-8 (byte 0xFF at offset 3)");

  // In little-endian UTF-16, U+010A is the bytes 0A 01, so cutting the list at each 0x0A byte
  // would split that character. The length is given because the text is full of NUL bytes: 2 for
  // the byte order mark and 8 for four characters.
  const std::string utf16(
      "\xFF\xFE"
      "a\0\n\0\x0A\x01\n\0",
      10);  // a, then U+010A
  const auto wide = RunCli({"build", "-o", Path("out.bin"), "--input-encoding=UTF-16"}, utf16);
  ASSERT_EQ(wide.exitCode, 0) << wide.err;
  // Windows-1252 has no U+010A, so the build must have taken another code page without being given
  // --code-page. The dump shows the character in UTF-8, as C4 8A.
  EXPECT_EQ(RunCli({"dump", Path("out.bin")}).out, "a\n\xC4\x8A\n");
}

}  // namespace
}  // namespace velk
