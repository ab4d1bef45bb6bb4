// The provider through Enchant's provider interface, as libenchant calls it: loaded with
// dlopen, its tags, its dictionaries, checks, suggestions, word characters and personal
// words, and every list freed as Enchant frees it (g_strfreev).
#include <dlfcn.h>
#include <enchant-provider.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/folder_contents.h"
#include "tests/support/test_support.h"

namespace {

// The strings of a list that a call returns with its count in *count, freed as Enchant does.
template <typename Call>
std::vector<std::string> Taken(Call call) {
  std::size_t count = 0;
  char** list = call(&count);
  std::vector<std::string> strings(list, list + count);
  g_strfreev(list);
  return strings;
}

class EnchantProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", home_.path().c_str(), 1);
    module_ = dlopen(VELK_ENCHANT_PROVIDER, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
    Load(VELK_DICT_DIR);
  }
  // Loads the provider anew, as Enchant does, with its dictionaries in folder.
  void Load(const std::string& folder) {
    if (provider_ != nullptr) provider_->dispose(provider_);
    setenv("VELK_DICTIONARY_DIR", folder.c_str(), 1);
    auto init = reinterpret_cast<EnchantProvider* (*)()>(dlsym(module_, "init_enchant_provider"));
    ASSERT_NE(init, nullptr);
    provider_ = init();
    ASSERT_NE(provider_, nullptr);
  }
  void TearDown() override {
    if (provider_ != nullptr) provider_->dispose(provider_);
    if (module_ != nullptr) dlclose(module_);
  }

  velk::test::TempDir home_;
  void* module_ = nullptr;
  EnchantProvider* provider_ = nullptr;
};

TEST_F(EnchantProviderTest, OffersEachDictionaryUnderItsTags) {
  EXPECT_STREQ(provider_->identify(provider_), "velk");
  const std::vector<std::string> tags =
      Taken([&](std::size_t* count) { return provider_->list_dicts(provider_, count); });
  const std::set<std::string> offered(tags.begin(), tags.end());
  EXPECT_EQ(offered.size(), tags.size()) << "a tag listed twice";
  for (const char* tag : {"pl", "pl_PL", "en", "en_US", "en_GB", "de", "de_DE", "uk_UA"}) {
    EXPECT_EQ(offered.count(tag), 1u) << tag;
    EXPECT_EQ(provider_->dictionary_exists(provider_, tag), 1) << tag;
  }
  // Another region of a language with regions of its own is not served by them.
  for (const char* tag : {"xx", "xx_YY", "pt_AO", ""}) {
    EXPECT_EQ(provider_->dictionary_exists(provider_, tag), 0) << tag;
    EXPECT_EQ(provider_->request_dict(provider_, tag), nullptr) << tag;
  }
}

TEST_F(EnchantProviderTest, ChecksAndSuggestsAsSpell) {
  EnchantDict* dict = provider_->request_dict(provider_, "pl_PL");
  ASSERT_NE(dict, nullptr);
  struct Case {
    const char* word;
    int known;  // Enchant's answer: 0 known, 1 not
  };
  const Case cases[] = {
      {"zdrowie", 0},
      {"Zdrowie", 0},
      {"ZDROWIE", 0},
      {"zDrowie", 1},
      {"zdrowei", 1},
      {"Łódź", 0},
      {"łódź", 0},
      {"GPLv3", 0},
      {"https://example.org/x", 0},
      {"jan@example.org", 0},
      {"", 0},
      {"dzień-dobry", 0},
      {"dzień-dbry", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dict->check(dict, c.word, std::string(c.word).size()), c.known) << c.word;
  }
  const std::vector<std::string> offered =
      Taken([&](std::size_t* count) { return dict->suggest(dict, "zdrowei", 7, count); });
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), "zdrowie");
  std::size_t count = 1;
  EXPECT_EQ(dict->suggest(dict, "", 0, &count), nullptr);
  EXPECT_EQ(count, 0u);

  // A word cut out of a longer string: only its length counts.
  EXPECT_EQ(dict->check(dict, "zdrowiexyz", 7), 0);

  // Word characters as enchant-2 -a cuts words: 0 first, 1 inside, 2 last.
  struct Character {
    std::uint32_t character;
    int first, inside, last;
  };
  const Character characters[] = {
      {'a', 1, 1, 1}, {0x0142, 1, 1, 1}, {'7', 1, 1, 1}, {'\'', 1, 1, 0}, {0x2019, 1, 1, 0},
      {'-', 0, 0, 0}, {'/', 0, 1, 0},    {'.', 0, 0, 0}, {' ', 0, 0, 0},  {0x0301, 1, 1, 1}};
  for (const Character& c : characters) {
    EXPECT_EQ(dict->is_word_character(dict, c.character, 0), c.first) << c.character;
    EXPECT_EQ(dict->is_word_character(dict, c.character, 1), c.inside) << c.character;
    EXPECT_EQ(dict->is_word_character(dict, c.character, 2), c.last) << c.character;
  }
  provider_->dispose_dict(provider_, dict);
}

TEST_F(EnchantProviderTest, AddedWordsAreKnownAndSaved) {
  EnchantDict* dict = provider_->request_dict(provider_, "pl");
  ASSERT_NE(dict, nullptr);
  dict->add_to_session(dict, "Zzyzx", 5);
  dict->add_to_personal(dict, "Velkowy", 7);
  EXPECT_EQ(dict->check(dict, "Zzyzx", 5), 0);
  EXPECT_EQ(dict->check(dict, "VELKOWY", 7), 0);
  const auto list = home_.path() / "velk" / "personal-words.pl";
  EXPECT_EQ(velk::test::FileContents(list), "Velkowy\n");
  provider_->dispose_dict(provider_, dict);

  // Another program saved a word meanwhile: a new save keeps it, and the list's own order.
  std::ofstream(list, std::ios::app) << "Innyslow\n";
  dict = provider_->request_dict(provider_, "pl_PL");
  EXPECT_EQ(dict->check(dict, "Zzyzx", 5), 1);  // the session ended with its dictionary
  EXPECT_EQ(dict->check(dict, "Innyslow", 8), 0);
  dict->add_to_personal(dict, "Trzeci", 6);
  EXPECT_EQ(velk::test::FileContents(list), "Velkowy\nInnyslow\nTrzeci\n");
  provider_->dispose_dict(provider_, dict);
}

// A desktop program keeps its dictionary for hours: a file written over in place or replaced
// by rename is opened anew before the next answer, which comes from the new file alone. Each
// row changes the file, then checks and asks for corrections.
TEST_F(EnchantProviderTest, AReplacedDictionaryIsReloadedBeforeTheNextAnswer) {
  namespace fs = std::filesystem;
  velk::test::TempDir sources, folder;
  const std::string english = sources.Write("english.txt", "cat\ndog\nthe\n").string();
  const std::string polish = sources.Write("polish.txt", "kot\npies\nthe\nlas\n").string();
  const std::string englishBin = (sources.path() / "english.bin").string();
  const std::string polishBin = (sources.path() / "polish.bin").string();
  for (const auto& [out, in] : {std::pair{englishBin, english}, std::pair{polishBin, polish}}) {
    ASSERT_EQ(velk::test::RunCli({"build", "--language", "eo", "-o", out, in}).exitCode, 0);
  }
  // An in-place rewrite is seen by its size or its time; these differ in size.
  ASSERT_NE(fs::file_size(englishBin), fs::file_size(polishBin));
  const std::string mine = (folder.path() / "mine.bin").string();
  fs::copy_file(englishBin, mine);
  Load(folder.path().string());
  EnchantDict* dict = provider_->request_dict(provider_, "eo");
  ASSERT_NE(dict, nullptr);

  const auto writeInPlace = [&](const std::string& from) {
    const std::string bytes = velk::test::FileContents(from);
    std::ofstream(mine, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << bytes;
  };
  struct Answers {
    int cat, kot;           // Enchant's check: 0 known, 1 not
    const char* corrected;  // the first correction of "dgo"
  };
  const Answers inEnglish = {0, 1, "dog"}, inPolish = {1, 0, nullptr};
  const struct {
    const char* what;
    std::function<void()> change;
    Answers answers;
  } cases[] = {
      {"unchanged", [] {}, inEnglish},
      {"copied over in place", [&] { writeInPlace(polishBin); }, inPolish},
      {"rebuilt by rename",
       [&] {
         ASSERT_EQ(velk::test::RunCli({"build", "--language", "eo", "-o", mine, english}).exitCode,
                   0);
       },
       inEnglish},
      {"renamed over",
       [&] {
         fs::copy_file(polishBin, mine + ".new");
         fs::rename(mine + ".new", mine);
       },
       inPolish},
      {"copied over in place again", [&] { writeInPlace(englishBin); }, inEnglish},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(dict->check(dict, "cat", 3), c.answers.cat);
    EXPECT_EQ(dict->check(dict, "kot", 3), c.answers.kot);
    const std::vector<std::string> offered =
        Taken([&](std::size_t* count) { return dict->suggest(dict, "dgo", 3, count); });
    if (c.answers.corrected == nullptr) {
      EXPECT_TRUE(offered.empty());
    } else {
      ASSERT_FALSE(offered.empty());
      EXPECT_EQ(offered.front(), c.answers.corrected);
    }
  }
  provider_->dispose_dict(provider_, dict);
}

}  // namespace
