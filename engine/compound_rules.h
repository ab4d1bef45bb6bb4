// The parts that a dictionary's words may be compounded from, and the rules that bound
// compounding, as the "CMPD" field of the code-page block holds them. The parts are packed
// tries of the same cells as the main one; the field views them in the file's image.
//
// The field's payload, little-endian 32-bit words:
//   +0   the fewest letters a part may have (1-255)
//   +4   the most parts a compound may have; 0 for no bound
//   +8   option bits (kCompoundCheck...)
//   +12  the number of tries k (1 to kCompoundRoleCount)
//   +16  k entries of three words: the trie's role, its cell count, its root base
//   then the cells of each trie in the order of the entries.
// A trie of a role the reader does not know is skipped, so a later role reads in an older
// program as compounds it cannot make, never as wrong ones.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/dictionary_image.h"
#include "velk/error.h"

namespace velk {

enum class CompoundRole : std::uint32_t {
  kBegin = 1,   // forms that may begin a compound
  kMiddle = 2,  // forms that may stand between its first and last part
  kEnd = 3,     // forms that may end it
};
inline constexpr std::uint32_t kCompoundRoleCount = 3;

inline constexpr std::uint32_t kCompoundCheckDuplicate = 1;    // no part twice in a row
inline constexpr std::uint32_t kCompoundCheckCase = 2;         // no capital at a joint
inline constexpr std::uint32_t kCompoundCheckTriple = 4;       // no three equal letters at a joint
inline constexpr std::uint32_t kCompoundSimplifiedTriple = 8;  // "ff" + "f..." written "ff..."
inline constexpr std::uint32_t kCompoundKnownOptions = 15;

struct CompoundRules {
  DictionaryImage begin, middle, end;  // empty tries for roles the file lacks
  std::uint32_t minLetters = 3;
  std::uint32_t maxParts = 0;  // 0: no bound
  std::uint32_t options = 0;

  bool any() const { return begin.rootBase != kNoNode && end.rootBase != kNoNode; }
};

// A trie of the field, as the builder packs it.
struct CompoundTrie {
  CompoundRole role;
  std::vector<std::uint32_t> cells;
  std::uint32_t rootBase;
};

// Reads the field's payload (4-byte aligned, as the block is). False with the reason when it
// is cut short or names cells it does not hold.
bool ReadCompoundField(std::string_view payload, CompoundRules* rules, Error* error);

// Appends the whole field (tag, size, payload) to words.
void AppendCompoundField(std::uint32_t minLetters, std::uint32_t maxParts, std::uint32_t options,
                         const std::vector<CompoundTrie>& tries, std::vector<std::uint32_t>* words);

// The compound rules of an open dictionary; none (any() false) for a file without them.
const CompoundRules& CompoundRulesOf(const Dictionary& dictionary);

}  // namespace velk
