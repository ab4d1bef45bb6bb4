// Shared helpers of the test suites.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/all_words.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk::test {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to a file in the folder and returns its path.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// Both case modes, for the tests that run every query in each.
inline constexpr CaseMode kBothCaseModes[] = {CaseMode::kEitherCase, CaseMode::kExactCase};

// The file image (header + cells) of a dictionary of these code-page words, by our compiler.
std::vector<std::uint32_t> ImageOfWords(const std::vector<std::string>& words);

// An image laid out by hand: header with the given root base, then the cells.
std::vector<std::uint32_t> ImageOfCells(std::uint32_t rootBase,
                                        const std::vector<std::uint32_t>& cells);

// The dictionary that views image (which must outlive it); a failure to attach fails the test
// and gives an empty dictionary.
Dictionary AttachImage(const std::vector<std::uint32_t>& image);

// The dictionary of the file at path; a failure to open fails the test and gives an empty
// dictionary.
Dictionary OpenFile(const std::string& path);

// The image as the bytes of a file.
std::string ImageBytes(const std::vector<std::uint32_t>& image);

// Words of a Debian word list under /usr/share/dict, converted to the code page, or empty
// when the list is not installed.
std::vector<std::string> SystemWordList(const std::string& name);

// A Debian word list's distinct words, ascending, and the image our compiler makes of them.
struct CompiledWordList {
  std::vector<std::string> words;  // empty when the list is not installed
  std::vector<std::uint32_t> image;
};

// The word list by that name, read and compiled on the first call only: the image is large
// and the tests that share it only read it.
const CompiledWordList& CompiledSystemWordList(const std::string& name);

// A byte string with non-printable bytes as \xHH, for failure messages.
std::string Printable(const std::string& bytes);

struct ProcessResult {
  int exitCode = -1;  // 128 + signal number when killed by a signal
  std::string out;
  std::string err;
};

// Runs a program (argv[0] is its path) with stdinText on its standard input and the given
// extra environment entries ("NAME=value"), and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& stdinText = "",
                         const std::vector<std::string>& env = {});

// Runs velk-cli with these arguments.
ProcessResult RunCli(const std::vector<std::string>& args, const std::string& stdinText = "",
                     const std::vector<std::string>& env = {});

}  // namespace velk::test
