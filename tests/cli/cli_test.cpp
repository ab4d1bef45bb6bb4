// velk-cli run as a process: check, info, dump, the dictionary it picks, messages and
// exit statuses.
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
    env_ = {"HOME=" + dir_.path().string(), "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(),
            "XDG_CONFIG_DIRS=" + (dir_.path() / "etc").string(), "VELK_DICTIONARY="};
  }
  test::ProcessResult Run(std::vector<std::string> args, const std::string& in = "",
                          std::vector<std::string> extraEnv = {}) {
    auto env = env_;
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    return RunCli(args, in, env);
  }
  void WriteSettings(const std::string& folder, const std::string& text) {
    std::filesystem::create_directories(dir_.path() / folder / "Velk");
    dir_.Write(folder + "/Velk/Velk.conf", text);
  }

  test::TempDir dir_;
  std::string dict_;
  std::vector<std::string> env_;
};

TEST_F(CliTest, CheckOneWord) {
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
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.out, c.out) << c.args.back();
    EXPECT_EQ(r.exitCode, c.status) << c.args.back();
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CliTest, CheckManyWordsGrepStyle) {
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
  };
  for (const auto& c : cases) {
    const auto r = Run(c.args, c.in);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.exitCode, c.status);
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
         {std::vector<std::string>{"check", "-d", c.path, "word"}, {"info", c.path},
          {"dump", c.path}}) {
      const auto r = Run(args);
      EXPECT_EQ(r.exitCode, 2) << args[0] << " " << c.path;
      EXPECT_EQ(r.err, c.err) << args[0];
      EXPECT_EQ(r.out, "");
    }
  }
  const auto none = Run({"check", "table"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err, "velk-cli: no dictionary: give -d PATH or set VELK_DICTIONARY\n");
}

TEST_F(CliTest, PicksTheDictionaryFromOptionEnvironmentOrSettings) {
  const std::string other =
      dir_.Write("other.bin", test::ImageBytes(test::ImageOfWords({"zebra"}))).string();
  EXPECT_EQ(Run({"check", "table"}, "", {"VELK_DICTIONARY=" + dict_}).exitCode, 0);
  EXPECT_EQ(Run({"check", "-d", other, "table"}, "", {"VELK_DICTIONARY=" + dict_}).exitCode, 1);

  // The system-wide default, then the user's own setting over it.
  WriteSettings("etc", "[General]\ndicname=" + other + "\n");
  EXPECT_EQ(Run({"check", "zebra"}).exitCode, 0);
  WriteSettings("config", "[General]\ndicname=\"" + dict_ + "\"\n");
  EXPECT_EQ(Run({"check", "table"}).exitCode, 0);
  EXPECT_EQ(Run({"check", "zebra"}).exitCode, 1);
}

TEST_F(CliTest, ReadsSettingsAsTheDesktopProgramWritesThem) {
  // A folder with a space, a comma and a non-ASCII letter, quoted and escaped.
  const auto odd = dir_.path() / "my dicts, \xC3\xA9t\xC3\xA9";
  std::filesystem::create_directories(odd);
  std::filesystem::copy_file(dict_, odd / "w.bin");
  const std::string quoted = "\"" + odd.string() + "/w.bin\"";
  for (const std::string& text :
       {"[General]\ndicname=" + quoted + "\n",
        "[Other]\ndicname=/nowhere\n[General]\r\ndicname = " + quoted + "\r\n",
        "[General]\ndicname=\"" + dir_.path().string() + "/my dicts, \\xe9t\\xe9/w.bin\"\n"}) {
    WriteSettings("config", text);
    EXPECT_EQ(Run({"check", "table"}).exitCode, 0) << text;
  }
}

TEST_F(CliTest, InfoAndDump) {
  const auto info = Run({"info", dict_});
  EXPECT_EQ(info.exitCode, 0);
  const auto size = std::filesystem::file_size(dict_);
  EXPECT_NE(info.out.find("file size: " + std::to_string(size) + " bytes\n"), std::string::npos);
  EXPECT_NE(info.out.find("words: 7\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("longest word: 5 bytes\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("cells: "), std::string::npos);
  EXPECT_NE(info.out.find("root base: "), std::string::npos);

  const auto dump = Run({"dump", dict_});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "Table\nX1\ncaf\xC3\xA9\ndo\ndog\ntab\ntable\n");
}

TEST_F(CliTest, UsageHelpAndVersion) {
  const auto help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: velk-cli", 0), 0u);
  const auto version = Run({"--version"});
  EXPECT_EQ(version.out, "velk 1.2\n");
  EXPECT_EQ(version.exitCode, 0);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"frobnicate"}, {"check", "-q", "x"}, {"check", "-d"},
        {"check", "-d", dict_}, {"info"}, {"dump", dict_, dict_}}) {
    const auto r = Run(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("usage: velk-cli"), std::string::npos);
  }
}

}  // namespace
}  // namespace velk
