#include "tests/support/translations.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velk::test {
namespace {

namespace fs = std::filesystem;

// The translations of a catalogue (.mo) in little-endian order, as Debian's are.
void AddTranslations(const fs::path& file, std::size_t bytes, std::vector<std::string>* lines,
                     std::size_t* taken) {
  std::ifstream in(file, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    if (at + 4 <= data.size()) std::memcpy(&value, data.data() + at, 4);
    return value;
  };
  if (word(0) != 0x950412DE) return;
  const std::uint32_t count = word(8), table = word(16);
  for (std::uint32_t i = 0; i < count && *taken < bytes; ++i) {
    const std::uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
    if (std::size_t{offset} + length > data.size()) return;
    std::string line = data.substr(offset, length);
    for (char& c : line) {
      if (c == '\0' || c == '\n') c = ' ';
    }
    *taken += line.size();
    lines->push_back(std::move(line));
  }
}

}  // namespace

std::vector<std::string> Translations(const std::string& locale, std::size_t bytes) {
  std::vector<std::string> lines;
  std::size_t taken = 0;
  std::error_code error;
  const fs::path folder = fs::path("/usr/share/locale") / locale / "LC_MESSAGES";
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (taken >= bytes) break;
    if (entry.path().extension() == ".mo") AddTranslations(entry.path(), bytes, &lines, &taken);
  }
  return lines;
}

}  // namespace velk::test
