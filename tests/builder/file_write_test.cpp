// Replacing a file at once: the new bytes or the old file, never a half-written one, and no
// temporary file left behind.
#include "platform/file_write.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "tests/support/folder_contents.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Runs body in a child process without the superuser's rights (as nobody, when the test
// runs as root, which permissions would not bind) and returns its exit status.
int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(99);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

mode_t ModeOf(const fs::path& path) {
  struct stat st;
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

TEST(FileWriteTest, ANewFileGetsTheModeOfANewFile) {
  test::TempDir dir;
  const fs::path target = dir.path() / "out.bin";
  const mode_t mask = ::umask(027);
  std::string error;
  const bool written = WriteFileAtomically(target.string(), "first", 5, &error);
  ::umask(mask);
  ASSERT_TRUE(written) << error;
  EXPECT_EQ(test::FileContents(target), "first");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"out.bin"});
}

// A rebuilt file is open to no more users than the old one: its permission bits stay, and
// the bits that make a program run as its owner do not come back.
TEST(FileWriteTest, AReplacedFileKeepsItsMode) {
  test::TempDir dir;
  const fs::path target = dir.path() / "out.bin";
  const struct {
    mode_t old;
    mode_t kept;
  } cases[] = {{0600, 0600}, {0640, 0640}, {0444, 0444}, {0755, 0755}, {04755, 0755}, {0666, 0666}};
  const mode_t mask = ::umask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.old);
    dir.Write("out.bin", "old");
    ASSERT_EQ(::chmod(target.c_str(), c.old), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target.string(), "new", 3, &error)) << error;
    EXPECT_EQ(test::FileContents(target), "new");
    EXPECT_EQ(ModeOf(target), c.kept);
  }
  ::umask(mask);
  EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"out.bin"});
}

// The owner and group stay where the caller may give them (the superuser may give any); a
// group it may not give takes its bits with it, so that the caller's own group gets no access
// that the old group had.
TEST(FileWriteTest, AReplacedFileKeepsItsOwnerAndGroupOrLosesTheGroupsBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other users are made by the superuser";
  test::TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path theirs = dir.Write("theirs.bin", "old");
  ASSERT_EQ(::chown(theirs.c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(theirs.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(theirs.string(), "new", 3, &error)) << error;
  struct stat st;
  ASSERT_EQ(::stat(theirs.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4242u);
  EXPECT_EQ(st.st_gid, 4343u);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // nobody rebuilds a file of its own whose group (root's) it is not in.
  const fs::path own = dir.Write("own.bin", "old");
  ASSERT_EQ(::chown(own.c_str(), kNobody, 0), 0);
  ASSERT_EQ(::chmod(own.c_str(), 0664), 0);
  EXPECT_EQ(RunUnprivileged([&] {
              std::string why;
              return WriteFileAtomically(own.string(), "new", 3, &why) ? 0 : 1;
            }),
            0);
  ASSERT_EQ(::stat(own.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_NE(st.st_gid, 0u);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
  EXPECT_EQ(test::FileContents(own), "new");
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
  test::TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);
  const fs::path folder = dir.path() / "locked";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  const fs::path message = dir.path() / "message";
  const int status = RunUnprivileged([&] {
    std::string error;
    if (WriteFileAtomically((folder / "out.bin").string(), "x", 1, &error)) return 1;
    return error == "cannot create a file in " + folder.string() + ": Permission denied" ? 0 : 2;
  });
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(test::EntryNames(folder), std::vector<std::string>{});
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

// In a folder that everyone may write to and only owners may delete from (/tmp), the kernel
// lets open() follow a link only when it is the caller's or the folder owner's
// (fs.protected_symlinks); the writer keeps to the same rule even where the kernel's is off,
// since it reads links itself. Elsewhere any link is followed.
TEST(FileWriteTest, FollowsOtherUsersLinksInSharedFoldersOnlyAsTheKernelWould) {
  if (::geteuid() != 0) GTEST_SKIP() << "links of other users are made by the superuser";
  test::TempDir dir;
  const fs::path shared = dir.path() / "shared";
  const fs::path plain = dir.path() / "plain";
  const fs::path secret = dir.Write("secret.bin", "secret");
  fs::create_directory(shared);
  fs::create_directory(plain);
  ASSERT_EQ(::chown(shared.c_str(), 4343, 4343), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(plain.c_str(), 0777), 0);
  const struct {
    fs::path link;
    uid_t owner;
    std::string target;
    bool followed;
  } cases[] = {
      {shared / "other-user", 4242, secret.string(), false},
      {shared / "other-dangling", 4242, (dir.path() / "created.bin").string(), false},
      {shared / "folder-owner", 4343, secret.string(), true},
      {shared / "own", 0, secret.string(), true},
      {plain / "other-user", 4242, secret.string(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link.string());
    dir.Write("secret.bin", "secret");
    fs::create_symlink(c.target, c.link);
    ASSERT_EQ(::lchown(c.link.c_str(), c.owner, c.owner), 0);
    std::string error;
    EXPECT_EQ(WriteFileAtomically(c.link.string(), "new", 3, &error), c.followed) << error;
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(test::FileContents(secret), c.followed ? "new" : "secret");
    if (!c.followed) {
      EXPECT_EQ(error, "cannot write through " + c.link.string() +
                           ": it is another user's symbolic link in a folder that everyone may "
                           "write to");
    }
  }
  EXPECT_FALSE(fs::exists(dir.path() / "created.bin"));
}

TEST(FileWriteTest, NamesOfDescriptorsAreKnownAndNeverReplaced) {
  const std::string self = "/proc/" + std::to_string(::getpid()) + "/fd/";
  const struct {
    std::string path;
    std::optional<int> fd;
  } cases[] = {
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/stdin", 0},
      {"/dev/fd/7", 7},
      {"/proc/self/fd/12", 12},
      {self + "3", 3},
      {"/dev/fd/", {}},
      {"/dev/fd/x", {}},
      {"/dev/fd/-1", {}},
      {"/dev/fd/1x", {}},
      {"/dev/stdoutx", {}},
      {"out.bin", {}},
      {"/proc/1/fd/3", ::getpid() == 1 ? std::optional<int>(3) : std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DescriptorNamedBy(c.path), c.fd) << c.path;

  // A link to such a name would lead the writer to the file the descriptor is open on.
  test::TempDir dir;
  fs::create_symlink("/dev/stdout", dir.path() / "to-stdout");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically((dir.path() / "to-stdout").string(), "new", 3, &error));
  EXPECT_EQ(error, "cannot write through " + (dir.path() / "to-stdout").string() +
                       ": it leads to /dev/stdout, a name of an open file; name the file itself");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "to-stdout"));
}

// A signal that ends the program while it writes leaves the old file as it was and nothing
// beside it: neither a named temporary nor (for the signals that can be caught) a new file.
TEST(FileWriteTest, ASignalDuringTheWriteLeavesTheOldFileAndNothingElse) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    test::TempDir dir;
    const fs::path target = dir.Write("out.bin", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const std::string big(32 << 20, 'x');  // long enough to be under way when the signal comes
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      if (::write(ready[1], "r", 1) != 1) ::_exit(98);
      std::string error;
      WriteFileAtomically(target.string(), big.data(), big.size(), &error);
      ::_exit(97);  // the signal should have ended the process
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(test::EntryNames(dir.path()), std::vector<std::string>{"out.bin"});
    EXPECT_EQ(test::FileContents(target), "old");
  }
}

}  // namespace
}  // namespace velk
