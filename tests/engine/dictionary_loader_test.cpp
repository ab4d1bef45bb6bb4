// Accepting and rejecting dictionary files, and what loading leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/dictionary.h"
#include "engine/word_lookup.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

std::string Words(std::initializer_list<std::uint32_t> words) {
  return test::ImageBytes(std::vector<std::uint32_t>(words));
}

// One cell that spells "a": root base 0, cell 97 = 'a' with END_OF_WORD.
std::string OneWordFile() {
  std::vector<std::uint32_t> cells(98, 0);
  cells[97] = 'a' | END_OF_WORD | (NO_NODE << CHILD_SHIFT);
  return test::ImageBytes(test::ImageOfCells(0, cells));
}

struct FileCase {
  const char* name;
  std::string bytes;
  int validates;
  int loads;
  const char* reason;  // of a failed load
};

class LoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { UnloadDictionary(); }
  test::TempDir dir_;
};

TEST_F(LoaderTest, AcceptsAndRejectsFiles) {
  const std::string good = OneWordFile();
  const FileCase cases[] = {
      {"empty", "", 0, 0, "not a dictionary"},
      {"magic only (4 bytes)", Words({DICT_MAGIC}), 0, 0, "not a dictionary"},
      {"magic and count (8 bytes)", Words({DICT_MAGIC, 1}), 1, 0,
       "truncated: header says 1 cells, file holds 0"},
      {"11 bytes", Words({DICT_MAGIC, 1, 0}).substr(0, 11), 1, 0,
       "truncated: header says 1 cells, file holds 0"},
      {"zero cells", Words({DICT_MAGIC, 0, NO_NODE}), 0, 0, "not a dictionary"},
      {"magic bytes reversed", Words({0x57515254, 1, NO_NODE, 0}), 0, 0, "not a dictionary"},
      {"count of 0xFFFFFFFF", Words({DICT_MAGIC, 0xFFFFFFFF, 0, 0}), 1, 0,
       "truncated: header says 4294967295 cells, file holds 1"},
      {"one cell short", good.substr(0, good.size() - 4), 1, 0,
       "truncated: header says 98 cells, file holds 97"},
      {"one byte short", good.substr(0, good.size() - 1), 1, 0,
       "truncated: header says 98 cells, file holds 97"},
      {"exact", good, 1, 1, ""},
      {"bytes after the cells", good + "trailing", 1, 1, ""},
      {"root NO_NODE", Words({DICT_MAGIC, 1, NO_NODE, 0}), 1, 1, ""},
      {"text file", "hello world, not a dictionary\n", 0, 0, "not a dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.Write("case.bin", c.bytes).string();
    EXPECT_EQ(ValidateDictionaryFile(path.c_str()), c.validates);
    std::string reason;
    EXPECT_EQ(LoadDictionary(path.c_str(), &reason), c.loads);
    if (c.loads) {
      EXPECT_NE(dictionary.cellCount, 0u);
    } else {
      EXPECT_EQ(reason, c.reason);
      EXPECT_EQ(dictionary.cellCount, 0u);
      EXPECT_EQ(dictionary.rootBase, NO_NODE);
      EXPECT_EQ(dictionary.cells, nullptr);
    }
    UnloadDictionary();
  }
}

TEST_F(LoaderTest, PathsThatCannotBeOpened) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  const std::string folder = dir_.path().string();
  for (const std::string& path : {missing, folder, std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ValidateDictionaryFile(path.c_str()), 0);
    std::string reason;
    EXPECT_EQ(LoadDictionary(path.c_str(), &reason), 0);
    EXPECT_EQ(reason.rfind("cannot open: ", 0), 0u) << reason;
  }
}

TEST_F(LoaderTest, LoadedDictionaryAnswersAndUnloadIsIdempotent) {
  const std::string path = dir_.Write("a.bin", OneWordFile()).string();
  ASSERT_EQ(LoadDictionary(path.c_str()), 1);
  EXPECT_EQ(dictionary.cellCount, 98u);
  EXPECT_EQ(dictionary.rootBase, 0u);
  EXPECT_EQ(WordExists("a"), 1);

  // Validating other files, good or bad, leaves the loaded one as it was.
  const std::string bad = dir_.Write("bad.bin", "junk").string();
  EXPECT_EQ(ValidateDictionaryFile(bad.c_str()), 0);
  EXPECT_EQ(ValidateDictionaryFile(path.c_str()), 1);
  EXPECT_EQ(WordExists("a"), 1);

  for (int i = 0; i < 2; ++i) {
    UnloadDictionary();
    EXPECT_EQ(dictionary.cellCount, 0u);
    EXPECT_EQ(dictionary.rootBase, NO_NODE);
    EXPECT_EQ(WordExists("a"), 0);
  }
}

// Attaching neither copies nor examines the cells: garbage cells attach, in place.
TEST_F(LoaderTest, AttachingKeepsTheImageInPlace) {
  std::vector<std::uint32_t> image = {DICT_MAGIC, 3, 0x3FFFFE, 0xDEADBEEF, 0xFFFFFFFF, 0};
  test::AttachImage(image);
  EXPECT_EQ(dictionary.rootBase, 0x3FFFFEu);
  EXPECT_EQ(dictionary.cells, reinterpret_cast<const Cell*>(image.data() + 3));
}

}  // namespace
}  // namespace velk
