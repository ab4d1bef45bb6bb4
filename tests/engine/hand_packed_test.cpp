// Dictionaries laid out by hand, not by our compiler: the readers must rely on the format
// alone (unusual bases, free cells with stray bits, shared child nodes, loops).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/word_enumeration.h"
#include "engine/word_lookup.h"
#include "tests/support/test_support.h"

namespace velk {
namespace {

Cell MakeCell(unsigned label, bool endsWord, std::uint32_t child) {
  return label | (endsWord ? END_OF_WORD : 0) | (child << CHILD_SHIFT);
}

std::vector<std::string> AllWords() {
  std::vector<std::string> words;
  ForEachWord([&](std::string_view w) { words.emplace_back(w); });
  return words;
}

// Root at base 3: 'a' (cell 100) -> node X, 'b' (cell 101, a word) -> node X as well.
// Node X at base 40: 'b' (cell 138, a word) -> node Y. Node Y at base 0: 'c' (cell 99, a word,
// no children). Words: ab, abc, b, bb, bbc. Every free cell carries stray bits with label 0,
// some cells carry labels that belong to no node, and bit 8 is set on real cells.
std::vector<std::uint32_t> SharedChildImage() {
  std::vector<std::uint32_t> cells(200, 0xFFFFFF00);
  cells[100] = MakeCell('a', false, 40) | 0x100;
  cells[101] = MakeCell('b', true, 40);
  cells[138] = MakeCell('b', true, 0) | 0x100;
  cells[99] = MakeCell('c', true, NO_NODE);
  cells[150] = MakeCell('a', true, 3);   // would be node 53's 'a': no such node
  cells[199] = MakeCell(7, true, 0);     // node 192's: none
  return test::ImageOfCells(3, cells);
}

TEST(HandPacked, SharedChildNodesAndStrayBits) {
  const auto image = SharedChildImage();
  test::AttachImage(image);
  EXPECT_EQ(AllWords(), (std::vector<std::string>{"ab", "abc", "b", "bb", "bbc"}));
  const struct {
    const char* word;
    int exists;
  } cases[] = {{"a", 0}, {"ab", 1}, {"abc", 1}, {"b", 1}, {"bb", 1}, {"bbc", 1},
               {"ABC", 1}, {"bc", 0}, {"abcc", 0}, {"c", 0}, {"aa", 0}};
  for (const auto& c : cases) EXPECT_EQ(WordExists(c.word), c.exists) << c.word;
  UnloadDictionary();
}

// The last cell of the array is a transition (b + c = N - 1); one past it (b + c = N) is
// not, even when the file holds a matching cell there.
TEST(HandPacked, TransitionsAtTheEndOfTheArray) {
  std::vector<std::uint32_t> cells(10 + 'z' + 1, 0);
  cells.back() = MakeCell('z', true, NO_NODE);
  auto image = test::ImageOfCells(10, cells);
  test::AttachImage(image);
  EXPECT_EQ(WordExists("z"), 1);
  EXPECT_EQ(AllWords(), std::vector<std::string>{"z"});

  image[1] -= 1;  // the same bytes, but the header now ends the array before that cell
  test::AttachImage(image);
  EXPECT_EQ(WordExists("z"), 0);
  EXPECT_TRUE(AllWords().empty());
  UnloadDictionary();
}

// A path that loops back to the root: lookups stay bounded by the word's length and the
// enumeration by 255 bytes.
TEST(HandPacked, LoopingPathsEnd) {
  std::vector<std::uint32_t> cells('a' + 1, 0);
  cells['a'] = MakeCell('a', true, 0);  // root base 0: 'a' leads back to the root
  const auto image = test::ImageOfCells(0, cells);  // the dictionary reads it in place
  test::AttachImage(image);
  EXPECT_EQ(WordExists(std::string(255, 'a').c_str()), 1);
  EXPECT_EQ(WordExists(std::string(256, 'a').c_str()), 1);
  EXPECT_EQ(WordExists(std::string(300, 'a').c_str()), 0);
  const auto words = AllWords();
  ASSERT_EQ(words.size(), 255u);
  EXPECT_EQ(words.back(), std::string(255, 'a'));
  UnloadDictionary();
}

// A huge root base must not wrap around into the array.
TEST(HandPacked, WildRootBaseFindsNothing) {
  std::vector<std::uint32_t> cells(200, 0);
  cells['a' - 1] = MakeCell('a', true, NO_NODE);
  for (std::uint32_t root : {0xFFFFFFFFu, 0xFFFFFFFEu, NO_NODE, 0x3FFFFEu}) {
    const auto image = test::ImageOfCells(root, cells);  // the dictionary reads it in place
    test::AttachImage(image);
    EXPECT_EQ(WordExists("a"), 0) << root;
    EXPECT_TRUE(AllWords().empty()) << root;
  }
  UnloadDictionary();
}

}  // namespace
}  // namespace velk
