// docs/file-format.md against engine/file_format.h: the document names every constant of the
// layout, and the offsets its tables give are the header's.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/file_format.h"

namespace velk {
namespace {

// Holds the layout document to the header it describes, so that a constant added or moved in only
// one of them fails a test. Contents() returns an empty string for a file it cannot read, which
// then trips an assertion in either test. One test takes the names from the header's source text,
// the other compares the document's numbers with the compiled constants.
std::string Contents(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(FileFormatDocument, NamesEveryConstantOfTheLayout) {
  const std::string header = Contents(VELK_SOURCE_DIR "/engine/file_format.h");
  const std::string document = Contents(VELK_SOURCE_DIR "/docs/file-format.md");
  ASSERT_FALSE(header.empty());
  ASSERT_FALSE(document.empty());
  // Sees only declarations on one line whose type is a single word; a type with template brackets
  // would go unnoticed.
  const std::regex constant(R"(inline constexpr [A-Za-z_:0-9]+ (k[A-Za-z0-9]+))");
  int names = 0;
  for (auto it = std::sregex_iterator(header.begin(), header.end(), constant);
       it != std::sregex_iterator(); ++it, ++names) {
    const std::string name = (*it)[1];
    // The backticks keep a name from being found inside a longer one.
    EXPECT_NE(document.find("`" + name + "`"), std::string::npos)
        << "docs/file-format.md does not name " << name;
  }
  // Without a minimum, a pattern that matched nothing would let the test pass unchecked.
  EXPECT_GT(names, 30);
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
    // For "| 4 | `kCellCountOffset` |" the group captures 4. Only the first matching row is
    // compared.
    const std::regex row("\\| ([0-9]+) [^|]*\\| `" + std::string(offset.name) + "`");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(document, found, row)) << offset.name << " has no row";
    EXPECT_EQ(std::stoul(found[1]), offset.value) << offset.name;
  }
}

}  // namespace
}  // namespace velk
