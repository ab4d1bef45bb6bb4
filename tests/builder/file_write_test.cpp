// Replacing a file at once: the new bytes or the old file, never a half-written one, and no
// temporary file left behind.
#include "platform/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/builder/folder_contents.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

TEST(FileWriteTest, WritesAndReplacesWithTheModeOfANewFile) {
  test::TempDir dir;
  const fs::path target = dir.path() / "out.bin";
  const mode_t mask = ::umask(027);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(target.string(), "first", 5, &error)) << error;
  EXPECT_EQ(test::FileContents(target), "first");
  fs::permissions(target, fs::perms::owner_read);
  ASSERT_TRUE(WriteFileAtomically(target.string(), "second!", 7, &error)) << error;
  ::umask(mask);
  EXPECT_EQ(test::FileContents(target), "second!");
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"out.bin"});
}

TEST(FileWriteTest, WritesBesideARelativePath) {
  test::TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  std::string error;
  const bool written = WriteFileAtomically("plain.bin", "x", 1, &error);
  fs::current_path(previous);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"plain.bin"});
}

TEST(FileWriteTest, FailureLeavesTheOldFileAndNoTemporary) {
  test::TempDir dir;
  dir.Write("file", "not a folder");
  fs::create_directories(dir.path() / "folder" / "inside");
  const struct {
    std::string target;
    std::string error;
  } cases[] = {
      {"missing/out.bin", "cannot create a file in " + (dir.path() / "missing").string() +
                              ": No such file or directory"},
      {"file/out.bin",
       "cannot create a file in " + (dir.path() / "file").string() + ": Not a directory"},
      {"folder", "cannot replace " + (dir.path() / "folder").string() + ": Is a directory"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((dir.path() / c.target).string(), "new", 3, &error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_EQ(test::EntryNames(dir.path()), (std::vector<std::string>{"file", "folder"}));
  EXPECT_EQ(test::EntryNames(dir.path() / "folder"), std::vector<std::string>{"inside"});
  EXPECT_EQ(test::FileContents(dir.path() / "file"), "not a folder");
}

TEST(FileWriteTest, UnwritableFolderIsAnError) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  test::TempDir dir;
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((folder / "out.bin").string(), "x", 1, &error));
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(error, "cannot create a file in " + folder.string() + ": Permission denied");
}

}  // namespace
}  // namespace velk
