// The compound and check-rules fields of the code-page block: what the writer writes reads
// back, and a payload that is cut short or names cells it does not hold is refused with the
// reason, never read as tries it does not hold.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/cell.h"
#include "engine/check_rules.h"
#include "engine/code_page_block.h"
#include "engine/compound_rules.h"

namespace velk {
namespace {

// A field's payload: the words after its tag and size.
std::string Payload(const std::vector<std::uint32_t>& field) {
  return std::string(reinterpret_cast<const char*>(field.data() + 2), (field.size() - 2) * 4);
}

std::string Words(std::initializer_list<std::uint32_t> words) {
  std::string bytes(words.size() * 4, '\0');
  std::memcpy(bytes.data(), std::data(words), bytes.size());
  return bytes;
}

TEST(BlockFields, CompoundFieldReadsBack) {
  std::vector<std::uint32_t> field;
  AppendCompoundField(2, 5, kCompoundCheckTriple | kCompoundCheckReplacement,
                      {{CompoundRole::kBegin, {0, 0x261}, 0},
                       {CompoundRole::kEnd, {0, 0x262}, 0},
                       {CompoundRole::kForceCapital, {0, 0x263}, 0}},
                      {{{"oon", "zor"}}, {{"ss", "\xDF"}, {"", "x"}}, {std::string("\0*\2\0", 4)}},
                      &field);
  EXPECT_EQ(field[0], kCompoundFieldTag);
  EXPECT_EQ(field[1], field.size() * 4);
  const std::string payload = Payload(field);
  CompoundRules rules;
  Error error;
  ASSERT_TRUE(ReadCompoundField(payload, &rules, &error)) << error.message;
  EXPECT_TRUE(rules.any());
  EXPECT_EQ(rules.minLetters, 2u);
  EXPECT_EQ(rules.maxParts, 5u);
  EXPECT_EQ(rules.options, kCompoundCheckTriple | kCompoundCheckReplacement);
  EXPECT_EQ(rules.begin.cellCount, 2u);
  EXPECT_EQ(rules.begin.cells[1], 0x261u);
  EXPECT_EQ(rules.end.cells[1], 0x262u);
  EXPECT_EQ(rules.forceCapital.cells[1], 0x263u);
  EXPECT_EQ(rules.middle.rootBase, kNoNode);
  const StringPairs joints{{"oon", "zor"}}, replacements{{"ss", "\xDF"}, {"", "x"}};
  EXPECT_EQ(rules.forbiddenJoints, joints);
  EXPECT_EQ(rules.replacements, replacements);
  ASSERT_EQ(rules.patterns.size(), 1u);
  EXPECT_EQ(rules.patterns[0], std::string_view("\0*\2\0", 4));
  ASSERT_EQ(rules.ruleClasses.size(), 3u);  // the classes the rule names, tries or none
  EXPECT_EQ(rules.ruleClasses[2].rootBase, kNoNode);
}

TEST(BlockFields, DamagedCompoundFieldsAreRefused) {
  const struct {
    const char* what;
    std::string payload;
  } cases[] = {
      {"cut short", Words({2, 0, 0})},
      {"no part may be this short", Words({0, 0, 0, 1, 1, 0, 0})},
      {"no tries", Words({2, 0, 0, 0})},
      {"more tries than entries", Words({2, 0, 0, 3, 1, 0, 0})},
      {"cells past the payload", Words({2, 0, 0, 1, 1, 5, 0, 7})},
      // One trie of one cell, then one joint whose strings run past the field's end.
      {"joints past the payload", Words({2, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0x00616105})},
      {"more joints than bytes", Words({2, 0, 0, 1, 1, 1, 0, 0, 0xFFFFFFFF, 0, 0, 0})},
      // A rule of one part whose quantifier is "+", and one of an odd length.
      {"a rule of an unknown quantifier", Words({2, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0x2B0002})},
      {"a rule cut in the middle of a part", Words({2, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0x0001})},
  };
  for (const auto& c : cases) {
    CompoundRules rules;
    Error error;
    EXPECT_FALSE(ReadCompoundField(c.payload, &rules, &error)) << c.what;
    EXPECT_EQ(error.code, ErrorCode::kBadCodePageBlock) << c.what;
    EXPECT_FALSE(rules.any()) << c.what;
  }
}

TEST(BlockFields, CheckRulesFieldReadsBack) {
  // The trie of the one word "c": the root's base is 0, so its transition is cell 'c'.
  PackedTrie keepCase{std::vector<std::uint32_t>('c' + 1, 0), 0};
  keepCase.cells['c'] = 'c' | kEndOfWord | (kNoNode << kChildShift);
  std::vector<std::uint32_t> field;
  AppendCheckRulesField(kCheckSharpS, keepCase, {}, "-", {{"\x92", "'"}, {"ab", ""}}, &field);
  const std::string payload = Payload(field);
  CheckRules rules;
  Error error;
  ASSERT_TRUE(ReadCheckRulesField(payload, &rules, &error)) << error.message;
  EXPECT_EQ(rules.options, kCheckSharpS);
  EXPECT_TRUE(rules.KeepsCase("c"));
  EXPECT_FALSE(rules.KeepsCase("d"));
  EXPECT_EQ(rules.forbidden.rootBase, kNoNode);
  EXPECT_EQ(rules.ignored, "-");
  ASSERT_EQ(rules.conversions.size(), 2u);
  EXPECT_EQ(rules.Prepared("can\x92t-ab-x"), "can'tx");
}

TEST(BlockFields, DamagedCheckRulesFieldsAreRefused) {
  const struct {
    const char* what;
    std::string payload;
  } cases[] = {
      {"cut short", Words({0, 0})},
      {"cells past the payload", Words({0, 9, 0, 0, kNoNode})},
      {"no ignored letters", Words({0, 0, kNoNode, 0, kNoNode})},
      {"a conversion cut short", Words({0, 0, kNoNode, 0, kNoNode, 0x42410200})},
  };
  for (const auto& c : cases) {
    CheckRules rules;
    Error error;
    EXPECT_FALSE(ReadCheckRulesField(c.payload, &rules, &error)) << c.what;
    EXPECT_EQ(error.code, ErrorCode::kBadCodePageBlock) << c.what;
  }
}

}  // namespace
}  // namespace velk
