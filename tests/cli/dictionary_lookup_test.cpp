// Naming a dictionary as users do, through velk-cli and velk-ispell: a path, an installed
// file name, a language tag or a locale name; and the default that the locale chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace velk {
namespace {

class DictionaryLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    installed_ = (dir_.path() / "installed").string();
    user_ = (dir_.path() / "data/velk/dictionaries").string();
    // Each dictionary holds its own name, so a check of it tells which one was opened.
    for (const auto& [name, tag] :
         std::vector<std::pair<std::string, std::string>>{{"english", "en"},
                                                          {"british", "en-GB"},
                                                          {"english-huge", "en-US"},
                                                          {"polish", "pl"},
                                                          {"brazilian", "pt-BR"},
                                                          {"portuguese", "pt-PT"},
                                                          {"norwegian-bokmaal", "nb"},
                                                          {"notag", ""}}) {
      Build(installed_, name, tag);
    }
  }
  void Build(const std::string& folder, const std::string& name, const std::string& tag) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = {"build", "-o", folder + "/" + name + ".bin"};
    if (!tag.empty()) args.push_back("--language=" + tag);
    ASSERT_EQ(test::RunCli(args, name + "\n").exitCode, 0) << name;
  }
  std::vector<std::string> Env(std::vector<std::string> extra = {}) const {
    std::vector<std::string> env = {"HOME=" + dir_.path().string(),
                                    "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(),
                                    "XDG_CONFIG_DIRS=" + (dir_.path() / "etc").string(),
                                    "XDG_DATA_HOME=" + (dir_.path() / "data").string(),
                                    "VELK_DICTIONARY_DIR=" + installed_,
                                    "VELK_DICTIONARY=",
                                    "LC_ALL=",
                                    "LC_MESSAGES=",
                                    "LANG=C"};
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }
  // The name of the dictionary that velk-cli opens given these arguments before the word.
  std::string Opened(std::vector<std::string> args, std::vector<std::string> env = {},
                     std::string* err = nullptr) {
    args.insert(args.begin(), "dump");
    const test::ProcessResult r = test::RunCli(args, "", Env(env));
    if (err != nullptr) *err = r.err;
    return r.exitCode == 0 ? r.out.substr(0, r.out.find('\n'))
                           : "(exit " + std::to_string(r.exitCode) + ")";
  }

  test::TempDir dir_;
  std::string installed_;
  std::string user_;
};

TEST_F(DictionaryLookupTest, NamesAndLanguagesFindTheClosestDictionary) {
  const struct {
    std::string name;
    std::string opened;
  } cases[] = {
      {"english", "english"},
      {"english.bin", "english"},
      {"notag", "notag"},
      {"en", "english"},
      {"EN", "english"},
      {"en_US", "english-huge"},
      {"en-US", "english-huge"},
      {"en_US.UTF-8", "english-huge"},
      {"en_GB", "british"},
      {"en_GB.UTF-8@euro", "british"},
      {"en_AU", "english"},  // no Australian one: the one of no region
      {"pl", "polish"},
      {"pl_PL", "polish"},
      {"pl-PL", "polish"},
      {"pl_PL.UTF-8", "polish"},
      {"pt_BR", "brazilian"},
      {"pt-PT", "portuguese"},
      {"pt", "brazilian"},  // two regions, none general: the first by name
      {"nb_NO", "norwegian-bokmaal"},
      {"no_NO.UTF-8", "norwegian-bokmaal"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Opened({"-d", c.name}), c.opened) << c.name;
    EXPECT_EQ(Opened({}, {"VELK_DICTIONARY=" + c.name}), c.opened) << c.name;
  }
}

TEST_F(DictionaryLookupTest, AnUnknownNameListsWhatIsInstalledSortedAndOnce) {
  const std::string list =
      "brazilian (pt-BR), british (en-GB), english (en), english-huge (en-US), "
      "norwegian-bokmaal (nb), notag, polish (pl), portuguese (pt-PT)";
  for (const char* name : {"french", "fr_FR", "klingon"}) {
    std::string err;
    // The install's folder named twice, by two paths: its dictionaries are listed once.
    EXPECT_EQ(
        Opened({"-d", name}, {"VELK_DICTIONARY_DIR=" + installed_ + ":" + installed_ + "/."}, &err),
        "(exit 2)");
    EXPECT_EQ(err, "velk-cli: no dictionary named '" + std::string(name) +
                       "'; the installed ones: " + list + "\n");
    const test::ProcessResult ispell =
        test::RunProcess({VELK_ISPELL_PATH, "-a", "-d", name}, "", Env());
    EXPECT_EQ(ispell.exitCode, 2);
    EXPECT_EQ(ispell.err, "velk-ispell: no dictionary named '" + std::string(name) +
                              "'; the installed ones: " + list + "\n");
  }
}

TEST_F(DictionaryLookupTest, VelkIspellTakesTheSameNames) {
  for (const auto& [name, word] : std::vector<std::pair<std::string, std::string>>{
           {"english", "english"}, {"pl_PL.UTF-8", "polish"}, {"en-GB", "british"}}) {
    const test::ProcessResult r =
        test::RunProcess({VELK_ISPELL_PATH, "-a", "-d", name}, word + "\n", Env());
    EXPECT_EQ(r.exitCode, 0) << name << r.err;
    EXPECT_NE(r.out.find("\n*\n"), std::string::npos) << name << ": " << r.out;
  }
}

TEST_F(DictionaryLookupTest, TheUsersOwnFolderComesFirst) {
  Build(user_, "english", "en");
  Build(user_, "mine", "fr");
  EXPECT_EQ(Opened({"-d", "mine"}), "mine");
  EXPECT_EQ(Opened({"-d", "fr_CA"}), "mine");
  const test::ProcessResult info = test::RunCli({"info", "-d", "english"}, "", Env());
  EXPECT_NE(info.out.find(user_ + "/english.bin"), std::string::npos) << info.out;
}

TEST_F(DictionaryLookupTest, TheLocaleChoosesTheDefault) {
  const struct {
    std::vector<std::string> env;
    std::string opened;
    std::string note;  // on standard error
  } cases[] = {
      {{"LANG=pl_PL.UTF-8"}, "polish", ""},
      {{"LANG=en_GB.UTF-8"}, "british", ""},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=pt_BR.UTF-8"}, "brazilian", ""},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=pt_BR", "LC_ALL=pl_PL"}, "polish", ""},
      {{"LANG=C"}, "english", ""},
      {{"LANG=", "LC_ALL=POSIX"}, "english", ""},
      {{"LANG=de_DE.UTF-8"},
       "english",
       "velk-cli: no dictionary of the locale's language de-DE is installed; using english\n"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_EQ(Opened({}, c.env, &err), c.opened) << c.env[0];
    EXPECT_EQ(err, c.note) << c.env[0];
  }
}

TEST_F(DictionaryLookupTest, WithoutEnglishAnyInstalledOneIsTheDefault) {
  const std::string folder = (dir_.path() / "other").string();
  Build(folder, "zulu", "zu");
  Build(folder, "swedish", "sv");
  std::string err;
  EXPECT_EQ(Opened({}, {"VELK_DICTIONARY_DIR=" + folder, "LANG=de_DE.UTF-8"}, &err), "swedish");
  EXPECT_EQ(err,
            "velk-cli: no dictionary of the locale's language de-DE is installed; using swedish\n");
  EXPECT_EQ(Opened({}, {"VELK_DICTIONARY_DIR=" + folder}, &err), "swedish");
  EXPECT_EQ(err, "velk-cli: no English dictionary is installed; using swedish\n");
}

TEST_F(DictionaryLookupTest, ARememberedDictionaryThatIsGoneGivesWayToTheDefault) {
  std::filesystem::create_directories(dir_.path() / "etc/Velk");
  const std::string settings =
      dir_.Write("etc/Velk/Velk.conf", "[General]\ndicname=/gone/french.bin\n").string();
  std::string err;
  EXPECT_EQ(Opened({}, {"LANG=pl_PL.UTF-8"}, &err), "polish");
  EXPECT_EQ(err, "velk-cli: /gone/french.bin (named by " + settings +
                     "): cannot open: No such file or directory; using " + installed_ +
                     "/polish.bin\n");
  // The system-wide setting may name a language; a language that is not installed gives way
  // too.
  dir_.Write("etc/Velk/Velk.conf", "[General]\ndicname=en_GB\n");
  EXPECT_EQ(Opened({}, {"LANG=pl_PL.UTF-8"}, &err), "british");
  EXPECT_EQ(err, "");
  dir_.Write("etc/Velk/Velk.conf", "[General]\ndicname=fr\n");
  EXPECT_EQ(Opened({}, {}, &err), "english");
  EXPECT_EQ(err, "velk-cli: no dictionary named 'fr' (named by " + settings + "); using " +
                     installed_ + "/english.bin\n");
}

// What shell completion offers: every installed dictionary once, by name, with its language.
TEST_F(DictionaryLookupTest, ListPrintsTheInstalledDictionaries) {
  Build(user_, "polish", "pl");  // the user's own, before the install's of the same name
  const test::ProcessResult r = test::RunCli({"list"}, "", Env());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find("english")),
            "brazilian\tpt-BR\tPortuguese (Brazil)\t" + installed_ +
                "/brazilian.bin\nbritish\ten-GB\tEnglish (United Kingdom)\t" + installed_ +
                "/british.bin\n");
  EXPECT_NE(r.out.find("\nnotag\t\t\t" + installed_ + "/notag.bin\n"), std::string::npos);
  EXPECT_NE(r.out.find("\npolish\tpl\tPolish\t" + user_ + "/polish.bin\n"), std::string::npos);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 8);
  const test::ProcessResult none =
      test::RunCli({"list"}, "", Env({"VELK_DICTIONARY_DIR=/nonexistent", "XDG_DATA_HOME=/none"}));
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out, "");
}

}  // namespace
}  // namespace velk
