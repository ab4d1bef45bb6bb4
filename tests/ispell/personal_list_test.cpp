// velk-ispell's personal word lists: one per language, saved under a lock with a merge so that
// sessions running at once lose no word, and never rewriting a file that is not a word list.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "tests/ispell/ispell_fixture.h"
#include "tests/support/running_process.h"

namespace velk {
namespace {

using namespace std::chrono_literals;

class PersonalListTest : public IspellTest {
 protected:
  std::string Answers(const std::vector<std::string>& args, const std::string& in) {
    return Ispell(args, in).out.substr(kBanner.size());
  }
  // The lines of a file, in byte order.
  static std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    return lines;
  }
};

// The default list is named after the dictionary's language, so a word added while checking
// one language is unknown in another; it is created only when a word is saved.
TEST_F(PersonalListTest, EachLanguageHasItsOwnList) {
  const std::string polish = (dir_.path() / "pl.bin").string();
  const std::string english = (dir_.path() / "en.bin").string();
  ASSERT_EQ(test::RunCli({"build", "--language", "pl", "-o", polish, "-"}, "kot\n").exitCode, 0);
  ASSERT_EQ(test::RunCli({"build", "--language", "en", "-o", english, "-"}, "cat\n").exitCode, 0);
  EXPECT_EQ(Ispell({"-a", "-d", polish}, "kot zzz\n@qqq\n#\n").exitCode, 0);
  EXPECT_FALSE(fs::exists(dir_.path() / "data")) << "created without a word to save";

  EXPECT_EQ(Ispell({"-a", "-d", polish}, "*piesek\n#\n").exitCode, 0);
  EXPECT_EQ(Contents(dir_.path() / "data/velk/personal-words.pl"), "piesek\n");
  EXPECT_EQ(Answers({"-a", "-d", polish}, "piesek\n"), "*\n\n");
  EXPECT_EQ(Answers({"-a", "-d", english}, "piesek\n"), "# piesek 0\n\n");

  // The list that serves every language is read and never written.
  dir_.Write("data/velk/personal-words", "kotek\n");
  EXPECT_EQ(Answers({"-a", "-d", english}, "kotek\n*cats\n#\n"), "*\n\n");
  EXPECT_EQ(Contents(dir_.path() / "data/velk/personal-words"), "kotek\n");
  EXPECT_EQ(Contents(dir_.path() / "data/velk/personal-words.en"), "cats\n");
}

// Two sessions open at once, as two editors are, each add words and save; round after round
// neither loses the other's words. Then ten sessions save at the same moment.
TEST_F(PersonalListTest, SessionsAtOnceLoseNoWord) {
  const std::string list = (dir_.path() / "shared.txt").string();
  const std::vector<std::string> args = {VELK_ISPELL_PATH, "-a", "-d", dict_, "-p", list};
  std::set<std::string> added;
  auto runAtOnce = [&](int sessions, int round, int words) {
    std::vector<std::unique_ptr<test::Coprocess>> running;
    for (int s = 0; s < sessions; ++s) {
      running.push_back(std::make_unique<test::Coprocess>(args, env_));
      running.back()->Read(kBanner.size(), 10s);  // each has read the list before any saves
    }
    for (int s = 0; s < sessions; ++s) {
      for (int w = 0; w < words; ++w) {
        std::string word = "w";
        word.append(std::to_string(round)).append("x").append(std::to_string(s));
        word.append("y").push_back(static_cast<char>('a' + w));
        running[s]->WriteLine("*" + word);
        added.insert(word);
      }
    }
    for (auto& session : running) session->WriteLine("#");
    for (auto& session : running) EXPECT_EQ(session->Close(20s), 0) << "saving round " << round;
  };
  for (int round = 0; round < 20; ++round) runAtOnce(2, round, 10);
  runAtOnce(10, 20, 20);
  const std::string saved = Contents(list);
  EXPECT_EQ(Lines(saved), added);
  EXPECT_EQ(static_cast<std::size_t>(std::count(saved.begin(), saved.end(), '\n')), added.size())
      << "each word once";
}

// A file that is no word list is never rewritten: velk-ispell refuses it before the banner,
// exit 2, naming it and the reason. Lines that are no words are kept as they stand.
TEST_F(PersonalListTest, FileThatIsNoListIsNeverRewritten) {
  const fs::path fifo = dir_.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path sparse = dir_.path() / "huge.txt";
  fs::resize_file(dir_.Write("huge.txt", "word\n"), (std::uintmax_t{64} << 20) + 1);
  const struct {
    std::string list;
    std::string reason;
  } refused[] = {
      {dict_, "not a word list: line 1 holds a NUL byte"},
      {fifo.string(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {sparse.string(), "larger than a personal word list may be (64 MiB)"},
      {dir_.path().string(), "not a regular file"},
  };
  const std::string dictionaryBytes = Contents(dict_);
  for (const auto& r : refused) {
    const auto result = Ispell({"-a", "-d", dict_, "-p", r.list}, "*zork\n#\n");
    EXPECT_EQ(result.exitCode, 2) << r.list;
    EXPECT_EQ(result.out, "") << r.list;
    EXPECT_EQ(result.err, "velk-ispell: " + r.list + ": " + r.reason + "\n") << r.list;
  }
  EXPECT_EQ(Contents(dict_), dictionaryBytes);
  EXPECT_EQ(fs::file_size(sparse), (std::uintmax_t{64} << 20) + 1);

  // Latin-1, a line over the longest word, no line end at the end: kept, and the new word
  // goes after them. The file's own order stands.
  const std::string longLine(300, 'x');
  const std::string text = "zebra\ncaf\xE9\n" + longLine + "\nalpha";
  const std::string mixed = dir_.Write("mixed.txt", text).string();
  const auto r = Ispell({"-a", "-d", dict_, "-p", mixed}, "zebra alpha caf\n*beta\n#\n");
  EXPECT_EQ(r.out, kBanner + "*\n*\n& caf 2 12: café, cat\n\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "velk-ispell: " + mixed +
                       ":2: word is not valid UTF-8 (byte 0xE9 at offset 3); skipped\n"
                       "velk-ispell: " +
                       mixed + ":3: word is longer than 255 characters; skipped\n");
  EXPECT_EQ(Contents(mixed), text + "\nbeta\n");
}

// Words that a list cannot hold are refused when they are added, with the reason; a save
// that fails says why at once, keeps the words for the session and ends the session with 2.
TEST_F(PersonalListTest, RefusedWordsAndFailedSaves) {
  const std::string list = (dir_.path() / "mine.txt").string();
  const struct {
    std::string line;
    std::string err;
  } words[] = {
      {"*caf\xE9",
       "velk-ispell: cannot add a word: word is not valid UTF-8 (byte 0xE9 at offset "
       "3)\n"},
      {std::string("*nu\0ll", 6), "velk-ispell: cannot add a word: word holds a NUL byte\n"},
      {std::string(1, '*').append(256, 'q'),
       "velk-ispell: cannot add a word: word is longer than 255 characters\n"},
      {"@caf\xE9",
       "velk-ispell: cannot add a word: word is not valid UTF-8 (byte 0xE9 at offset "
       "3)\n"},
  };
  for (const auto& w : words) {
    const auto r = Ispell({"-a", "-d", dict_, "-p", list}, w.line + "\n#\n");
    EXPECT_EQ(r.err, w.err);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(fs::exists(list));
  }
  // Right up to the limit is fine: 255 letters of two bytes each.
  std::string longest;
  for (int i = 0; i < 255; ++i) longest.append("\u00E9");
  std::string add = "*";
  add.append(longest).append("\n#\n");
  EXPECT_EQ(Ispell({"-a", "-d", dict_, "-p", list}, add).exitCode, 0);
  EXPECT_EQ(Contents(list), longest + "\n");

  const std::string missingFolder = (dir_.path() / "no/such/folder/list").string();
  const auto r = Ispell({"-a", "-d", dict_, "-p", missingFolder}, "*zork\n#\nzork\n");
  EXPECT_EQ(r.out, kBanner + "*\n\n");
  EXPECT_EQ(r.err, "velk-ispell: " + missingFolder +
                       ": cannot open: No such file or directory; the words stay for this "
                       "session\n");
  EXPECT_EQ(r.exitCode, 2);
}

// With HOME unset the default list is in the account's home folder, never the current one.
TEST_F(PersonalListTest, NoHomeMeansTheAccountsHome) {
  env_ = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME=" + (dir_.path() / "config").string(),
          "VELK_DICTIONARY="};
  const fs::path before = fs::current_path();
  fs::current_path(dir_.path());
  const auto r = Ispell({"-a", "-d", dict_}, "zork cat\n");
  fs::current_path(before);
  EXPECT_EQ(r.out, kBanner + "# zork 0\n*\n\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir_.path() / "velk"));
}

}  // namespace
}  // namespace velk
