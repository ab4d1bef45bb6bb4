// Replacing a file at once: the new bytes or the old file, never a half-written one, and no
// temporary file left behind.
#include "platform/file_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/folder_contents.h"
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

// A symbolic link is written through: its target is replaced (atomically, beside it), the link
// stays; a chain of links and a link to a file not there yet too.
TEST(FileWriteTest, WritesThroughSymbolicLinks) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "real");
  dir.Write("real/target.bin", "old");
  fs::create_symlink("real/target.bin", dir.path() / "relative");
  fs::create_symlink(dir.path() / "relative", dir.path() / "chain");
  fs::create_symlink("real/new.bin", dir.path() / "dangling");
  std::string error;
  for (const char* link : {"relative", "chain"}) {
    ASSERT_TRUE(WriteFileAtomically((dir.path() / link).string(), link, 5, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.path() / link));
    EXPECT_EQ(test::FileContents(dir.path() / "real/target.bin"), std::string(link, 5));
  }
  ASSERT_TRUE(WriteFileAtomically((dir.path() / "dangling").string(), "new", 3, &error)) << error;
  EXPECT_EQ(test::FileContents(dir.path() / "real/new.bin"), "new");
  EXPECT_EQ(test::EntryNames(dir.path() / "real"),
            (std::vector<std::string>{"new.bin", "target.bin"}));
}

// Nothing may be put in the place of a FIFO, a device or a folder, nor at the end of a link
// to one; a loop of links is an error too.
TEST(FileWriteTest, RefusesWhatIsNoRegularFile) {
  test::TempDir dir;
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, dir.path() / "to-fifo");
  fs::create_directory(dir.path() / "folder");
  fs::create_symlink("loop-b", dir.path() / "loop-a");
  fs::create_symlink("loop-a", dir.path() / "loop-b");
  std::vector<std::pair<std::string, std::string>> cases = {
      {"fifo", "cannot replace " + fifo.string() + ": it is a FIFO, not a regular file"},
      {"to-fifo", "cannot replace " + fifo.string() + ": it is a FIFO, not a regular file"},
      {"folder", "cannot replace " + (dir.path() / "folder").string() + ": Is a directory"},
      {"loop-a",
       "cannot follow " + (dir.path() / "loop-a").string() + ": Too many levels of symbolic links"},
  };
  // A device of our own: as the superuser a rename would have replaced it.
  const fs::path device = dir.path() / "null";
  if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    cases.push_back(
        {"null", "cannot replace " + device.string() + ": it is a device, not a regular file"});
  }
  for (const auto& [name, message] : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically((dir.path() / name).string(), "new", 3, &error)) << name;
    EXPECT_EQ(error, message);
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "to-fifo"));
  if (fs::exists(device)) {
    EXPECT_TRUE(fs::is_character_file(device));
  }
  EXPECT_EQ(test::EntryNames(dir.path() / "folder"), std::vector<std::string>{});
}

}  // namespace
}  // namespace velk
