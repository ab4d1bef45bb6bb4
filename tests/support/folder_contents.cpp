/*
 * Reads a file as raw bytes, in binary mode, and lists a folder one level deep by bare entry
 * names.
 */
#include "tests/support/folder_contents.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace velk::test {

std::string FileContents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order, so sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace velk::test
