// Files that are no dictionary, through velk-cli as a user runs it: every command refuses
// each with exit 2 and one line naming the file and the reason, and prints nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/code_page_block.h"
#include "tests/support/folder_contents.h"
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

// A file of two free cells with a Windows-1250 block, and its header's cell count.
std::string WithBlock(std::uint32_t count) {
  std::vector<std::uint32_t> image = {kDictionaryMagic, 2, kNoNode, 0, 0};
  AppendCodePageBlock(*CodePage::Named("WINDOWS-1250"), "pl", "Polish", &image);
  image[1] = count;
  return test::ImageBytes(image);
}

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
      // A file with a block is never read as one without, in Windows-1252.
      {"block-cut-after-cells", WithBlock(2).substr(0, 20),
       "bad code-page block: missing: cell 0 marks a file with a block, and the 0 bytes after the "
       "cells hold none"},
      {"count-before-block", WithBlock(1),
       "damaged header: it says 1 cells, but the code-page block follows 2"},
      {"count-into-block", WithBlock(3),
       "damaged header: it says 3 cells, but the code-page block follows 2"},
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

// One flipped bit anywhere in the first 16 bytes of a real dictionary with a block: refused,
// or the same answer. Never a file in another code page that lacks the word.
TEST(RefusedFile, AFlippedHeaderBitNeverChangesTheAnswer) {
  const std::string original = VELK_DICT_DIR "/polish.bin";
  if (!std::filesystem::exists(original)) GTEST_SKIP() << "no " << original;
  const test::TempDir dir;
  const std::string bytes = test::FileContents(original);
  const std::string zdzblo =
      "\xC5\xBA"
      "d\xC5\xBA"
      "b\xC5\x82o";  // źdźbło
  for (int at = 0; at < 16; ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      SCOPED_TRACE("byte " + std::to_string(at) + " bit " + std::to_string(bit));
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
      const std::string path = dir.Write("polish.bin", damaged).string();
      const test::ProcessResult r = test::RunCli({"check", "-d", path, zdzblo});
      if (r.exitCode == 2) {
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find("velk-cli: " + path + ": "), 0u) << r.err;
      } else {
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(r.out, "This word exists\n");
      }
    }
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
