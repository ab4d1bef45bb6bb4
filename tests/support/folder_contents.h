// What the compiler's tests look at after writing: a file's bytes, a folder's entries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velk::test {

// The bytes of file; empty when it cannot be read.
std::string FileContents(const std::filesystem::path& file);

// The names of the entries of folder, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

}  // namespace velk::test
