// Dictionaries laid out by hand, not by our compiler: the readers must rely on the format
// alone (unusual bases, free cells with stray bits, shared child nodes, loops).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cell.h"
#include "tests/support/test_support.h"
#include "velk/search.h"

namespace velk {
namespace {

Cell MakeCell(unsigned label, bool endsWord, std::uint32_t child) {
  return label | (endsWord ? kEndOfWord : 0) | (child << kChildShift);
}

using test::AllWords;

bool Exists(const Dictionary& dictionary, const std::string& word) {
  return WordExists(dictionary, word, CaseMode::kEitherCase);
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
  cells[99] = MakeCell('c', true, kNoNode);
  cells[150] = MakeCell('a', true, 3);  // would be node 53's 'a': no such node
  cells[199] = MakeCell(7, true, 0);    // node 192's: none
  return test::ImageOfCells(3, cells);
}

TEST(HandPacked, SharedChildNodesAndStrayBits) {
  const auto image = SharedChildImage();
  const Dictionary dictionary = test::AttachImage(image);
  EXPECT_EQ(AllWords(dictionary), (std::vector<std::string>{"ab", "abc", "b", "bb", "bbc"}));
  const struct {
    const char* word;
    bool exists;
  } cases[] = {{"a", false},    {"ab", true},  {"abc", true}, {"b", true},
               {"bb", true},    {"bbc", true}, {"ABC", true}, {"bc", false},
               {"abcc", false}, {"c", false},  {"aa", false}};
  for (const auto& c : cases) EXPECT_EQ(Exists(dictionary, c.word), c.exists) << c.word;
}

// The last cell of the array is a transition (b + c = N - 1); one past it (b + c = N) is
// not, even when the file holds a matching cell there.
TEST(HandPacked, TransitionsAtTheEndOfTheArray) {
  std::vector<std::uint32_t> cells(10 + 'z' + 1, 0);
  cells.back() = MakeCell('z', true, kNoNode);
  const auto image = test::ImageOfCells(10, cells);
  const Dictionary whole = test::AttachImage(image);
  EXPECT_TRUE(Exists(whole, "z"));
  EXPECT_EQ(AllWords(whole), std::vector<std::string>{"z"});

  auto shorter = image;
  shorter[1] -= 1;  // the same bytes, but the header now ends the array before that cell
  const Dictionary cut = test::AttachImage(shorter);
  EXPECT_FALSE(Exists(cut, "z"));
  EXPECT_TRUE(AllWords(cut).empty());
}

// A path that loops back to the root: lookups stay bounded by the word's length and the
// enumeration by 255 bytes; a word past 255 bytes is none, as in the searches.
TEST(HandPacked, LoopingPathsEnd) {
  std::vector<std::uint32_t> cells('a' + 1, 0);
  cells['a'] = MakeCell('a', true, 0);              // root base 0: 'a' leads back to the root
  const auto image = test::ImageOfCells(0, cells);  // the dictionary reads it in place
  const Dictionary dictionary = test::AttachImage(image);
  EXPECT_TRUE(Exists(dictionary, std::string(255, 'a')));
  EXPECT_FALSE(Exists(dictionary, std::string(kMaxWordBytes + 1, 'a')));
  EXPECT_FALSE(Exists(dictionary, std::string(300, 'a')));
  const auto words = AllWords(dictionary);
  ASSERT_EQ(words.size(), 255u);
  EXPECT_EQ(words.back(), std::string(255, 'a'));
}

// A huge root base must not wrap around into the array.
TEST(HandPacked, WildRootBaseFindsNothing) {
  std::vector<std::uint32_t> cells(200, 0);
  cells['a' - 1] = MakeCell('a', true, kNoNode);
  for (std::uint32_t root : {0xFFFFFFFFu, 0xFFFFFFFEu, kNoNode, 0x3FFFFEu}) {
    const auto image = test::ImageOfCells(root, cells);  // the dictionary reads it in place
    const Dictionary dictionary = test::AttachImage(image);
    EXPECT_FALSE(Exists(dictionary, "a")) << root;
    EXPECT_TRUE(AllWords(dictionary).empty()) << root;
  }
}

}  // namespace
}  // namespace velk
