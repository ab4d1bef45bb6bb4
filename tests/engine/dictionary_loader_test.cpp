// Accepting and rejecting dictionary files, what an open dictionary holds, and what moving
// one leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/dictionary.h"
#include "velk/search.h"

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
  bool validates;
  bool opens;
  const char* reason;  // of a failed open
};

// The dictionary holds nothing: no cells, no root, no word.
void ExpectEmpty(const Dictionary& dictionary) {
  EXPECT_EQ(dictionary.cellCount(), 0u);
  EXPECT_EQ(dictionary.rootBase(), NO_NODE);
  EXPECT_EQ(dictionary.cells(), nullptr);
  EXPECT_FALSE(WordExists(dictionary, "a", CaseMode::kEitherCase));
  EXPECT_TRUE(test::AllWords(dictionary).empty());
  std::string reason;
  EXPECT_TRUE(dictionary.Unchanged(&reason));
}

class LoaderTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
};

TEST_F(LoaderTest, AcceptsAndRejectsFiles) {
  const std::string good = OneWordFile();
  const FileCase cases[] = {
      {"empty", "", false, false, "not a dictionary"},
      {"magic only (4 bytes)", Words({DICT_MAGIC}), false, false, "not a dictionary"},
      {"magic and count (8 bytes)", Words({DICT_MAGIC, 1}), true, false,
       "truncated: header says 1 cells, file holds 0"},
      {"11 bytes", Words({DICT_MAGIC, 1, 0}).substr(0, 11), true, false,
       "truncated: header says 1 cells, file holds 0"},
      {"zero cells", Words({DICT_MAGIC, 0, NO_NODE}), false, false, "not a dictionary"},
      {"magic bytes reversed", Words({0x57515254, 1, NO_NODE, 0}), false, false,
       "not a dictionary"},
      {"count of 0xFFFFFFFF", Words({DICT_MAGIC, 0xFFFFFFFF, 0, 0}), true, false,
       "truncated: header says 4294967295 cells, file holds 1"},
      {"one cell short", good.substr(0, good.size() - 4), true, false,
       "truncated: header says 98 cells, file holds 97"},
      {"one byte short", good.substr(0, good.size() - 1), true, false,
       "truncated: header says 98 cells, file holds 97"},
      {"exact", good, true, true, ""},
      {"bytes after the cells", good + "trailing", true, true, ""},
      {"root NO_NODE", Words({DICT_MAGIC, 1, NO_NODE, 0}), true, true, ""},
      {"text file", "hello world, not a dictionary\n", false, false, "not a dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_.Write("case.bin", c.bytes).string();
    EXPECT_EQ(ValidateDictionaryFile(path), c.validates);
    std::string reason;
    const std::optional<Dictionary> opened = Dictionary::Open(path, &reason);
    EXPECT_EQ(opened.has_value(), c.opens);
    if (opened) {
      EXPECT_NE(opened->cellCount(), 0u);
    } else {
      EXPECT_EQ(reason, c.reason);
    }
    // An image in memory is taken or refused for the same reasons.
    std::vector<std::uint32_t> aligned((c.bytes.size() + 3) / 4);
    if (!c.bytes.empty()) std::memcpy(aligned.data(), c.bytes.data(), c.bytes.size());
    const std::optional<Dictionary> attached =
        Dictionary::Attach(aligned.data(), c.bytes.size(), &reason);
    EXPECT_EQ(attached.has_value(), c.opens);
    if (!attached) {
      EXPECT_EQ(reason, c.reason);
    }
  }
}

TEST_F(LoaderTest, PathsThatCannotBeOpened) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  const std::string folder = dir_.path().string();
  for (const std::string& path : {missing, folder, std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ValidateDictionaryFile(path));
    std::string reason;
    EXPECT_FALSE(Dictionary::Open(path, &reason));
    EXPECT_EQ(reason.rfind("cannot open: ", 0), 0u) << reason;
  }
}

TEST_F(LoaderTest, OpenDictionaryAnswersAndOneMovedFromIsEmpty) {
  const std::string path = dir_.Write("a.bin", OneWordFile()).string();
  std::optional<Dictionary> opened = Dictionary::Open(path, nullptr);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->cellCount(), 98u);
  EXPECT_EQ(opened->rootBase(), 0u);
  EXPECT_EQ(opened->codePage().name(), "WINDOWS-1252");
  EXPECT_TRUE(WordExists(*opened, "a", CaseMode::kExactCase));

  // Validating other files, good or bad, leaves the open one as it was.
  const std::string bad = dir_.Write("bad.bin", "junk").string();
  EXPECT_FALSE(ValidateDictionaryFile(bad));
  EXPECT_TRUE(ValidateDictionaryFile(path));
  EXPECT_TRUE(WordExists(*opened, "a", CaseMode::kExactCase));

  // The mapping goes with a move; what is left behind holds nothing, even once the
  // dictionary it moved to has released the mapping.
  Dictionary moved = std::move(*opened);
  EXPECT_TRUE(WordExists(moved, "a", CaseMode::kExactCase));
  EXPECT_EQ(test::AllWords(moved), std::vector<std::string>{"a"});
  ExpectEmpty(*opened);
  Dictionary assigned;
  assigned = std::move(moved);
  EXPECT_TRUE(WordExists(assigned, "a", CaseMode::kExactCase));
  ExpectEmpty(moved);
  assigned = Dictionary();
  ExpectEmpty(assigned);
  ExpectEmpty(moved);
  ExpectEmpty(*opened);
  ExpectEmpty(Dictionary());
}

// Attaching neither copies nor examines the cells: garbage cells attach, in place.
TEST_F(LoaderTest, AttachingKeepsTheImageInPlace) {
  std::vector<std::uint32_t> image = {DICT_MAGIC, 3, 0x3FFFFE, 0xDEADBEEF, 0xFFFFFFFF, 0};
  const Dictionary attached = test::AttachImage(image);
  EXPECT_EQ(attached.rootBase(), 0x3FFFFEu);
  EXPECT_EQ(attached.cellCount(), 3u);
  EXPECT_EQ(attached.cells(), image.data() + 3);
  std::string reason;
  EXPECT_TRUE(attached.Unchanged(&reason));
}

}  // namespace
}  // namespace velk
