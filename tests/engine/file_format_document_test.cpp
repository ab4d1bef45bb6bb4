// docs/file-format.md against engine/file_format.h: the document names every constant of the
// layout, and the offsets its tables give are the header's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/file_format.h"

namespace velk {
namespace {

std::string Contents(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The names that follow "inline constexpr TYPE " in text.
std::vector<std::string> ConstantNames(const std::string& text) {
  const std::string lead = "inline constexpr ";
  std::vector<std::string> names;
  for (std::size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
    const std::size_t name = text.find(' ', at + lead.size());
    if (name == std::string::npos || text[name + 1] != 'k') continue;
    const std::size_t end = text.find_first_not_of(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", name + 1);
    names.push_back(text.substr(name + 1, end - name - 1));
  }
  return names;
}

TEST(FileFormatDocument, NamesEveryConstantOfTheLayout) {
  const std::string header = Contents(VELK_SOURCE_DIR "/engine/file_format.h");
  const std::string document = Contents(VELK_SOURCE_DIR "/docs/file-format.md");
  ASSERT_FALSE(header.empty());
  ASSERT_FALSE(document.empty());
  const std::vector<std::string> names = ConstantNames(header);
  for (const std::string& name : names) {
    EXPECT_NE(document.find("`" + name + "`"), std::string::npos)
        << "docs/file-format.md does not name " << name;
  }
  EXPECT_GT(names.size(), 30u);
}

// A row of a table that begins with an offset and names a constant: "| 4 | `kCellCountOffset` |".
TEST(FileFormatDocument, TheTablesOffsetsAreTheHeaders) {
  const std::string document = Contents(VELK_SOURCE_DIR "/docs/file-format.md");
  const struct {
    const char* name;
    std::size_t value;
  } kOffsets[] = {
      {"kMagicOffset", kMagicOffset},
      {"kCellCountOffset", kCellCountOffset},
      {"kRootBaseOffset", kRootBaseOffset},
      {"kHeaderBytes", kHeaderBytes},
      {"kBlockTagOffset", kBlockTagOffset},
      {"kBlockVersionOffset", kBlockVersionOffset},
      {"kBlockSizeOffset", kBlockSizeOffset},
      {"kBlockChecksumOffset", kBlockChecksumOffset},
      {"kBlockNameOffset", kBlockNameOffset},
      {"kCompoundMinLettersWord", kCompoundMinLettersWord},
      {"kCompoundMaxPartsWord", kCompoundMaxPartsWord},
      {"kCompoundOptionsWord", kCompoundOptionsWord},
      {"kCompoundTrieCountWord", kCompoundTrieCountWord},
      {"kCompoundFixedWords", kCompoundFixedWords},
  };
  for (const auto& offset : kOffsets) {
    // The first line that is such a row: "| " and digits, then the name in the next cell.
    const std::string cell = "| `" + std::string(offset.name) + "`";
    bool found = false;
    std::istringstream lines(document);
    for (std::string line; !found && std::getline(lines, line);) {
      const std::size_t named = line.find(cell);
      if (named == std::string::npos || !line.starts_with("| ") || line.size() < 3 ||
          line[2] < '0' || line[2] > '9' || line.find('|', 1) != named) {
        continue;
      }
      found = true;
      EXPECT_EQ(std::stoul(line.substr(2)), offset.value) << offset.name;
    }
    EXPECT_TRUE(found) << offset.name << " has no row";
  }
}

}  // namespace
}  // namespace velk
