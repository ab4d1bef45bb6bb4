// Files that are no dictionary, through velk-cli as a user runs it: every command refuses
// each with exit 2 and one line naming the file and the reason, and prints nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/dictionary.h"

namespace velk {
namespace {

std::string Words(std::initializer_list<std::uint32_t> words) {
  return test::ImageBytes(std::vector<std::uint32_t>(words));
}

struct RefusedFile {
  const char* name;
  std::string bytes;   // the file's contents; ignored for the two without a file
  const char* reason;  // what velk-cli says after the file's name
};

std::vector<RefusedFile> RefusedFiles() {
  const std::string magic = Words({kDictionaryMagic});
  return {
      {"empty", "", "not a dictionary"},
      {"four-bytes", magic, "not a dictionary"},
      {"eight-bytes", Words({kDictionaryMagic, 1}), "truncated: header says 1 cells, file holds 0"},
      {"eleven-bytes", Words({kDictionaryMagic, 1, kNoNode}).substr(0, 11),
       "truncated: header says 1 cells, file holds 0"},
      {"zero-cells", Words({kDictionaryMagic, 0, 0, 'a' | kEndOfWord}), "not a dictionary"},
      {"magic-reversed", "TRQW" + Words({1, 0, 'a'}), "not a dictionary"},
      {"magic-swapped", "QWTR" + Words({1, 0, 'a'}), "not a dictionary"},
      {"count-all-ones", Words({kDictionaryMagic, 0xFFFFFFFF, 0, 'a', 'b'}),
       "truncated: header says 4294967295 cells, file holds 2"},
      {"count-past-end", Words({kDictionaryMagic, 4, 0, 'a', 'b', 'c'}) + "xyz",
       "truncated: header says 4 cells, file holds 3"},
      {"text-file", "cat\ndog\nWQRT is our magic\n", "not a dictionary"},
      // Bases are 22 bits: a root past the last one within the cells is none the walks know.
      {"root-past-bases",
       Words({kDictionaryMagic, kNoNode + 2, kNoNode + 1}) + std::string(4 * (kNoNode + 2), '\0'),
       "bad root base: 4194304 is past the last base a cell can name (4194302)"},
  };
}

// Each command that opens a dictionary, given the file.
std::vector<std::vector<std::string>> CommandsOn(const std::string& path) {
  return {{"check", "-d", path, "cat"},
          {"check", "-d", path, "-"},
          {"close", "-d", path, "cat"},
          {"match", "-d", path, "c*"},
          {"spell", "-d", path, "-"},
          {"info", "-d", path},
          {"info", path},
          {"dump", path}};
}

void ExpectRefused(const std::string& path, const std::string& reason) {
  for (const auto& args : CommandsOn(path)) {
    const test::ProcessResult r = test::RunCli(args, "cat\n");
    EXPECT_EQ(r.exitCode, 2) << args[0] << " " << path;
    EXPECT_EQ(r.err, "velk-cli: " + path + ": " + reason + "\n") << args[0];
    EXPECT_EQ(r.out, "") << args[0] << " " << path;
  }
}

TEST(RefusedFile, EveryCommandRefusesWhatIsNoDictionary) {
  const test::TempDir dir;
  for (const RefusedFile& file : RefusedFiles()) {
    SCOPED_TRACE(file.name);
    ExpectRefused(dir.Write(std::string(file.name) + ".bin", file.bytes).string(), file.reason);
  }
}

// What is no regular file is refused at once: a FIFO is not opened in a way that waits for a
// writer, a device is not read.
TEST(RefusedFile, EveryCommandRefusesWhatIsNoRegularFileAtOnce) {
  const test::TempDir dir;
  const std::string fifo = (dir.path() / "fifo.bin").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ExpectRefused(fifo, "cannot open: it is a FIFO, not a regular file");
  ExpectRefused("/dev/zero", "cannot open: it is a device, not a regular file");
  ExpectRefused(dir.path().string(), "cannot open: Is a directory");
  ExpectRefused((dir.path() / "missing.bin").string(), "cannot open: No such file or directory");

  // The same FIFO named by the environment or remembered by the desktop program, and a FIFO
  // as the settings file, which is then not read.
  const std::string home = (dir.path() / "home").string();
  std::filesystem::create_directories(home + "/.config/Velk");
  const std::string settings =
      dir.Write("home/.config/Velk/Velk.conf", "[General]\ndicname=" + fifo + "\n").string();
  const auto byEnvironment = test::RunCli({"check", "cat"}, "", {"VELK_DICTIONARY=" + fifo});
  EXPECT_EQ(byEnvironment.exitCode, 2);
  EXPECT_EQ(byEnvironment.err, "velk-cli: " + fifo +
                                   " (named by VELK_DICTIONARY): cannot open: it is a FIFO, not "
                                   "a regular file\n");
  const std::vector<std::string> env = {"VELK_DICTIONARY=", "HOME=" + home, "XDG_CONFIG_HOME=",
                                        "XDG_CONFIG_DIRS=" + dir.path().string(),
                                        "VELK_DICTIONARY_DIR=" + home + "/installed"};
  const auto remembered = test::RunCli({"check", "cat"}, "", env);
  EXPECT_EQ(remembered.exitCode, 2);
  EXPECT_TRUE(remembered.err.starts_with("velk-cli: " + fifo + " (named by " + settings +
                                         "): cannot open: it is a FIFO, not a regular file; "
                                         "no dictionary is installed"))
      << remembered.err;
  std::filesystem::remove(settings);
  ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);
  const auto fifoSettings = test::RunCli({"check", "cat"}, "", env);
  EXPECT_EQ(fifoSettings.exitCode, 2);
  EXPECT_EQ(fifoSettings.err.find("velk-cli: no dictionary"), 0u) << fifoSettings.err;
}

// The same files below velk-cli: no dictionary, and a reason is always given.
TEST(RefusedFile, LoaderRefusesWithTheSameReasons) {
  const test::TempDir dir;
  for (const RefusedFile& file : RefusedFiles()) {
    const auto path = dir.Write(std::string(file.name) + ".bin", file.bytes);
    Error reason;
    EXPECT_FALSE(Dictionary::Open(path, &reason)) << file.name;
    EXPECT_EQ(reason.message, file.reason) << file.name;
  }
}

}  // namespace
}  // namespace velk
