// Accepting and rejecting dictionary files, what an open dictionary holds, and what moving
// one leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/cell.h"
#include "engine/dictionary_image.h"
#include "tests/support/test_support.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {
namespace {

// Puts dictionary images, good and damaged, through StartsLikeDictionaryFile, Dictionary::Open on
// a file and Dictionary::Attach on memory. One table of contents drives all three, so files and
// memory must be refused with the same code and message. The other tests cover paths that cannot
// be opened, what a move leaves behind, and attaching in place, where the caller's buffer has to
// outlive the dictionary. An image is a run of 32-bit words: magic, cell count, root base, then
// the cells.
std::string Words(std::initializer_list<std::uint32_t> words) {
  return test::ImageBytes(std::vector<std::uint32_t>(words));
}

// One cell that spells "a": root base 0, cell 97 = 'a' with kEndOfWord.
std::string OneWordFile() {
  // A transition's cell is the node's base plus the byte, here 0 + 97, so 98 cells are the fewest
  // that hold it. With the 12-byte header the file is 404 bytes long.
  std::vector<std::uint32_t> cells(98, 0);
  cells[97] = 'a' | kEndOfWord | (kNoNode << kChildShift);
  return test::ImageBytes(test::ImageOfCells(0, cells));
}

// validates is the answer of StartsLikeDictionaryFile, opens that of Open and Attach. The first
// can be true where the second is false: the right magic and a count above zero satisfy it, even
// in a file of 8 bytes, and it does not compare the count with the file's size.
struct FileCase {
  const char* name;
  std::string bytes;
  bool validates;
  bool opens;
  ErrorCode code;      // of a failed open
  const char* reason;  // its message
};

// The dictionary holds nothing: no cells, no root, no word.
void ExpectEmpty(const Dictionary& dictionary) {
  EXPECT_EQ(ImageOf(dictionary).cellCount, 0u);
  EXPECT_EQ(ImageOf(dictionary).rootBase, kNoNode);
  EXPECT_EQ(ImageOf(dictionary).cells, nullptr);
  EXPECT_FALSE(WordExists(dictionary, "a", CaseMode::kEitherCase));
  EXPECT_TRUE(test::AllWords(dictionary).empty());
  // Unchanged() has to succeed on a dictionary that has no image behind it.
  Error reason;
  EXPECT_TRUE(dictionary.Unchanged(&reason));
}

class LoaderTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so no test sees another's files.
  test::TempDir dir_;
};

TEST_F(LoaderTest, AcceptsAndRejectsFiles) {
  const std::string good = OneWordFile();
  // "File holds" counts whole cells after the 12-byte header: the good file less one byte leaves
  // 391 bytes, which is 97 cells, and a file shorter than the header holds 0. The count of
  // 0xFFFFFFFF guards the size arithmetic: in 32 bits, 12 + 4 * count wraps to 8, and this 16-byte
  // file would pass as complete.
  const FileCase cases[] = {
      {"empty", "", false, false, ErrorCode::kNotADictionary, "not a dictionary"},
      {"magic only (4 bytes)", Words({kDictionaryMagic}), false, false, ErrorCode::kNotADictionary,
       "not a dictionary"},
      {"magic and count (8 bytes)", Words({kDictionaryMagic, 1}), true, false,
       ErrorCode::kTruncated, "truncated: header says 1 cells, file holds 0"},
      {"11 bytes", Words({kDictionaryMagic, 1, 0}).substr(0, 11), true, false,
       ErrorCode::kTruncated, "truncated: header says 1 cells, file holds 0"},
      {"zero cells", Words({kDictionaryMagic, 0, kNoNode}), false, false,
       ErrorCode::kNotADictionary, "not a dictionary"},
      {"magic bytes reversed", Words({0x57515254, 1, kNoNode, 0}), false, false,
       ErrorCode::kNotADictionary, "not a dictionary"},
      {"count of 0xFFFFFFFF", Words({kDictionaryMagic, 0xFFFFFFFF, 0, 0}), true, false,
       ErrorCode::kTruncated, "truncated: header says 4294967295 cells, file holds 1"},
      {"one cell short", good.substr(0, good.size() - 4), true, false, ErrorCode::kTruncated,
       "truncated: header says 98 cells, file holds 97"},
      {"one byte short", good.substr(0, good.size() - 1), true, false, ErrorCode::kTruncated,
       "truncated: header says 98 cells, file holds 97"},
      {"exact", good, true, true, ErrorCode::kNone, ""},
      {"bytes after the cells", good + "trailing", true, true, ErrorCode::kNone, ""},
      {"root kNoNode", Words({kDictionaryMagic, 1, kNoNode, 0}), true, true, ErrorCode::kNone, ""},
      {"text file", "hello world, not a dictionary\n", false, false, ErrorCode::kNotADictionary,
       "not a dictionary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file. The dictionary opened from it ends with its iteration,
    // so nothing still maps the file when the next case is written.
    const std::string path = dir_.Write("case.bin", c.bytes).string();
    EXPECT_EQ(StartsLikeDictionaryFile(path), c.validates);
    Error reason;
    const std::optional<Dictionary> opened = Dictionary::Open(path, &reason);
    EXPECT_EQ(opened.has_value(), c.opens);
    if (opened) {
      EXPECT_NE(ImageOf(*opened).cellCount, 0u);
    } else {
      EXPECT_EQ(reason.code, c.code);
      EXPECT_EQ(reason.message, c.reason);
    }
    // An image in memory is taken or refused for the same reasons.
    std::vector<std::uint32_t> aligned((c.bytes.size() + 3) / 4);
    // The copy sits in a vector of 32-bit words so that the image is aligned. Its size is rounded
    // up, but Attach gets the exact byte count, so the 11-byte case stays 11 bytes. The guard is
    // there because an empty vector's data() may be null, which memcpy must not be given.
    if (!c.bytes.empty()) std::memcpy(aligned.data(), c.bytes.data(), c.bytes.size());
    const std::optional<Dictionary> attached =
        Dictionary::Attach(aligned.data(), c.bytes.size(), &reason);
    EXPECT_EQ(attached.has_value(), c.opens);
    if (!attached) {
      EXPECT_EQ(reason.code, c.code);
      EXPECT_EQ(reason.message, c.reason);
    }
  }
}

TEST_F(LoaderTest, PathsThatCannotBeOpened) {
  const std::string missing = (dir_.path() / "missing.bin").string();
  const std::string folder = dir_.path().string();
  // A directory belongs here because on POSIX systems opening one for reading can succeed, so a
  // successful open does not yet mean there is a file to read.
  for (const std::string& path : {missing, folder, std::string()}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(StartsLikeDictionaryFile(path));
    Error reason;
    EXPECT_FALSE(Dictionary::Open(path, &reason));
    EXPECT_EQ(reason.code, ErrorCode::kCannotOpen);
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(reason.message.rfind("cannot open: ", 0), 0u) << reason.message;
  }
}

TEST_F(LoaderTest, OpenDictionaryAnswersAndOneMovedFromIsEmpty) {
  const std::string path = dir_.Write("a.bin", OneWordFile()).string();
  std::optional<Dictionary> opened = Dictionary::Open(path, nullptr);
  ASSERT_TRUE(opened);
  EXPECT_EQ(ImageOf(*opened).cellCount, 98u);
  EXPECT_EQ(ImageOf(*opened).rootBase, 0u);
  EXPECT_EQ(opened->codePage().name(), "WINDOWS-1252");
  EXPECT_TRUE(WordExists(*opened, "a", CaseMode::kExactCase));

  // Validating other files, good or bad, leaves the open one as it was.
  const std::string bad = dir_.Write("bad.bin", "junk").string();
  EXPECT_FALSE(StartsLikeDictionaryFile(bad));
  EXPECT_TRUE(StartsLikeDictionaryFile(path));
  EXPECT_TRUE(WordExists(*opened, "a", CaseMode::kExactCase));

  // The mapping goes with a move; what is left behind holds nothing, even once the
  // dictionary it moved to has released the mapping.
  Dictionary moved = std::move(*opened);
  EXPECT_TRUE(WordExists(moved, "a", CaseMode::kExactCase));
  EXPECT_EQ(test::AllWords(moved), std::vector<std::string>{"a"});
  // Reading the moved-from object is intended: the optional still has a value, and the dictionary
  // in it must be empty.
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
  // The root base lies far beyond the three cells, so an Attach that checked bases or followed
  // children would refuse this image.
  std::vector<std::uint32_t> image = {kDictionaryMagic, 3, 0x3FFFFE, 0xDEADBEEF, 0xFFFFFFFF, 0};
  const Dictionary attached = test::AttachImage(image);
  EXPECT_EQ(ImageOf(attached).rootBase, 0x3FFFFEu);
  EXPECT_EQ(ImageOf(attached).cellCount, 3u);
  // Three header words precede the cells. Equal pointers prove that nothing was copied.
  EXPECT_EQ(ImageOf(attached).cells, image.data() + 3);
  Error reason;
  EXPECT_TRUE(attached.Unchanged(&reason));
}

}  // namespace
}  // namespace velk
