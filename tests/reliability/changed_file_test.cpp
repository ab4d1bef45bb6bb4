// A loaded dictionary whose file another program changes: cut short (touching its lost pages
// would raise SIGBUS), rewritten in place, grown, or replaced by rename as our compiler does.
// Searches must end without a crash, and the change must be reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/folder_contents.h"
#include "tests/support/hand_packed_cells.h"
#include "tests/support/running_process.h"
#include "tests/support/test_support.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

using namespace std::chrono_literals;

// Enough random words for a file of many pages, sorted, the same every run.
std::vector<std::string> ManyWords() {
  std::mt19937 random(6);
  std::vector<std::string> words(4000);
  for (std::string& word : words) {
    for (int i = 0, n = 4 + random() % 6; i < n; ++i)
      word += static_cast<char>('a' + random() % 26);
  }
  std::sort(words.begin(), words.end());
  return words;
}

// Everything a reader can do: it must end, whatever it finds.
void ReadEverything(const Dictionary& dictionary, const std::vector<std::string>& words) {
  for (const std::string& word : words) WordExists(dictionary, word, CaseMode::kEitherCase);
  SuggestionList list;
  FindCloseSpellings(dictionary, "abates", CaseMode::kEitherCase, list);
  MatchPattern(dictionary, "*", CaseMode::kEitherCase, list);
  const OrderedSuggestions ordered = list.OrderSuggestions();
  EXPECT_EQ(static_cast<int>(ordered.entries.size()), ordered.number_suggestions);
  std::size_t dumped = 0;
  CallbackSink count([&dumped](std::string_view, int) { return ++dumped, true; });
  ForEachWord(dictionary, count);
  EXPECT_LE(dumped, words.size());
}

class ChangedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.Write("words.bin", test::ImageBytes(test::ImageOfWords(words_))).string();
    Error reason;
    std::optional<Dictionary> opened = Dictionary::Open(path_, &reason);
    ASSERT_TRUE(opened) << reason.message;
    dictionary_ = std::move(*opened);
    EXPECT_TRUE(dictionary_.Unchanged(&reason));
    ReadEverything(dictionary_, words_);  // every page is in memory before the change
    ASSERT_GT(std::filesystem::file_size(path_), 8u * 4096);
  }

  void ExpectChangeReported() const {
    Error reason;
    EXPECT_FALSE(dictionary_.Unchanged(&reason));
    EXPECT_EQ(reason.code, ErrorCode::kChangedOnDisk);
    EXPECT_EQ(reason.message, "changed on disk since it was loaded");
  }

  bool Exists(const std::string& word) const {
    return WordExists(dictionary_, word, CaseMode::kEitherCase);
  }

  const std::vector<std::string> words_ = ManyWords();
  const test::TempDir dir_;
  std::string path_;
  Dictionary dictionary_;
};

TEST_F(ChangedFileTest, CutShortWhileLoadedReadsOnAndReportsIt) {
  const auto size = std::filesystem::file_size(path_);
  for (const std::uintmax_t cut : {size / 2, std::uintmax_t{4096}, std::uintmax_t{0}}) {
    SCOPED_TRACE(cut);
    std::filesystem::resize_file(path_, cut);
    ReadEverything(dictionary_, words_);
    ExpectChangeReported();
  }
  // The words in the pages kept are still there; those cut off read as free cells.
  EXPECT_FALSE(Exists(words_.front()));
}

TEST_F(ChangedFileTest, CutShortUnderASearchThreadEndsTheSearch) {
  std::filesystem::resize_file(path_, 0);
  std::thread worker([this] { ReadEverything(dictionary_, words_); });
  worker.join();
  ExpectChangeReported();
}

TEST_F(ChangedFileTest, RewrittenInPlaceOrGrownIsReported) {
  // The same size, new bytes, a later modification time.
  const int fd = ::open(path_.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "\0\0\0\0", 4, 100), 4);
  const timespec later[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 10, 0}};
  ASSERT_EQ(::futimens(fd, later), 0);
  ::close(fd);
  ReadEverything(dictionary_, words_);
  ExpectChangeReported();
  dictionary_ = test::OpenFile(path_);
  Error reason;
  EXPECT_TRUE(dictionary_.Unchanged(&reason));
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) + 4);
  ExpectChangeReported();
}

TEST_F(ChangedFileTest, ReplacedByRenameKeepsTheLoadedFileWhole) {
  const auto other = dir_.Write("other.bin", test::ImageBytes(test::ImageOfWords({"other"})));
  EXPECT_TRUE(dictionary_.StillAt(path_));
  std::filesystem::rename(other, path_);
  Error reason;
  EXPECT_TRUE(dictionary_.Unchanged(&reason));
  for (const std::string& word : words_) ASSERT_TRUE(Exists(word)) << word;
  EXPECT_FALSE(Exists("other"));
  // A reader that runs for hours learns that its path names another file now.
  EXPECT_FALSE(dictionary_.StillAt(path_));
}

// What a long-running reader asks before each answer: whether its path still names the file
// it opened, as it opened it. Each change below makes the answer no.
TEST_F(ChangedFileTest, StillAtSaysWhenThePathNamesAnotherFileOrAChangedOne) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> change;
  } cases[] = {
      {"cut short", [](const std::string& path) { std::filesystem::resize_file(path, 4096); }},
      {"grown",
       [](const std::string& path) {
         std::filesystem::resize_file(path, std::filesystem::file_size(path) + 4);
       }},
      {"renamed over",
       [this](const std::string& path) {
         std::filesystem::rename(dir_.Write("new.bin", test::FileContents(path)), path);
       }},
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
      {"a link put in its place",
       [this](const std::string& path) {
         const std::string target = dir_.Write("target.bin", test::FileContents(path)).string();
         std::filesystem::remove(path);
         std::filesystem::create_symlink(target, path);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path =
        dir_.Write(std::string(c.what) + ".bin", test::FileContents(path_)).string();
    const Dictionary dictionary = test::OpenFile(path);
    EXPECT_TRUE(dictionary.StillAt(path));
    c.change(path);
    EXPECT_FALSE(dictionary.StillAt(path));
  }
  // A dictionary in memory has no file to change.
  const auto image = test::ImageOfWords({"word"});
  EXPECT_TRUE(test::AttachImage(image).StillAt("/no/such/file"));
}

// A status that a process which carried on as if nothing had happened would not have.
bool DidNotCarryOn(int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }

// The handler mends lost pages of dictionaries only: any other SIGBUS still ends the process
// (or goes to whoever handled it before, such as a sanitizer).
TEST_F(ChangedFileTest, OtherBusErrorsStillEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string mine = dir_.Write("mine.bin", std::string(3 * 4096, 'x')).string();
  EXPECT_EXIT(
      {
        const int fd = ::open(mine.c_str(), O_RDONLY);
        const auto* bytes = static_cast<const volatile char*>(
            ::mmap(nullptr, 3 * 4096, PROT_READ, MAP_SHARED, fd, 0));
        ::truncate(mine.c_str(), 0);
        (void)bytes[2 * 4096];
        std::exit(0);
      },
      DidNotCarryOn, "");
  EXPECT_EXIT(
      {
        std::raise(SIGBUS);
        std::exit(0);
      },
      DidNotCarryOn, "");
}

// Through velk-cli: the file is cut short while a search without end runs on it, which the
// user then stops with Ctrl-C. The command keeps what it printed and says why its results
// cannot be trusted.
TEST(ChangedFile, VelkCliReportsAFileCutShortDuringASearch) {
  const test::TempDir dir;
  std::vector<std::uint32_t> image = test::EndlessImage('a', 'b');
  image.resize(16 * 1024, 0);  // many pages, all free cells but the first few
  image[1] = static_cast<std::uint32_t>(image.size() - 3);
  const std::string path = dir.Write("endless.bin", test::ImageBytes(image)).string();
  test::RunningProcess cli({VELK_CLI_PATH, "match", "-d", path, "*"}, {});
  ASSERT_TRUE(cli.WaitUntilCatching(SIGINT, 60s));
  ASSERT_TRUE(cli.WaitUntilWorked(50ms, 60s));
  std::filesystem::resize_file(path, 0);
  cli.WaitUntilWorked(100ms, 60s);  // false once the search has ended on the lost cells
  cli.Send(SIGINT);
  bool exitedNormally = false;
  const test::ProcessResult r = cli.Wait(60s, &exitedNormally);
  EXPECT_TRUE(exitedNormally) << "ended by signal " << r.exitCode - 128;
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "velk-cli: " + path +
                       ": the file changed during the search; the results may be wrong\n");
  EXPECT_TRUE(r.out.starts_with("a\naa\n") && r.out.ends_with("\n"));
  EXPECT_EQ(r.out.find_first_not_of("ab\n"), std::string::npos);
}

}  // namespace
}  // namespace velk
