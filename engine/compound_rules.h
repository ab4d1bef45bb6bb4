// The parts that a dictionary's words may be compounded from, and the rules that bound
// compounding, as the "CMPD" field of the code-page block holds them. The parts are packed
// tries of the same cells as the main one; the field views them in the file's image.
//
// The field's payload, little-endian 32-bit words:
//   +0   the fewest letters a part may have (1-255)
//   +4   the most parts a compound may have; 0 for no bound
//   +8   option bits (kCompoundCheck...)
//   +12  the number of tries k (1 to 4 + kMaxRuleClasses)
//   +16  k entries of three words: the trie's role, its cell count, its root base
//   then the cells of each trie in the order of the entries;
//   then, when the field goes on, the joints' strings: words P, R and C, then 2P + 2R + C
//   byte strings, each a length byte and its bytes (in the dictionary's code page): P joints
//   that no compound may have (the end of a part, the start of the next:
//   CHECKCOMPOUNDPATTERN), R replacements (from, to) that turn a misspelt word into a
//   compound (REP, for CHECKCOMPOUNDREP), and C rules (COMPOUNDRULE), each a pair of bytes
//   per part: the class k of its trie (role kRuleClass + k) and 0, '*' (any number of such
//   parts) or '?' (one or none); NUL bytes up to the field's end.
// A trie of a role the reader does not know is skipped, so a later role reads in an older
// program as compounds it cannot make, never as wrong ones. A reader that stops after the
// tries accepts what the joints' strings would refuse, as files without them always did.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionary_image.h"
#include "velk/error.h"

namespace velk {

enum class CompoundRole : std::uint32_t {
  kBegin = 1,         // forms that may begin a compound
  kMiddle = 2,        // forms that may stand between its first and last part
  kEnd = 3,           // forms that may end it
  kForceCapital = 4,  // forms that, ending it, make its first letter a capital (FORCEUCASE)
  kRuleClass = 16,    // 16 + k: the stems of the k-th flag that the rules name (up to 64)
};
inline constexpr std::uint32_t kMaxRuleClasses = 64;

inline constexpr std::uint32_t kCompoundCheckDuplicate = 1;    // no part twice in a row
inline constexpr std::uint32_t kCompoundCheckCase = 2;         // no capital at a joint
inline constexpr std::uint32_t kCompoundCheckTriple = 4;       // no three equal letters at a joint
inline constexpr std::uint32_t kCompoundSimplifiedTriple = 8;  // "ff" + "f..." written "ff..."
// No compound that a replacement of the joints' strings turns into a stored word.
inline constexpr std::uint32_t kCompoundCheckReplacement = 16;
inline constexpr std::uint32_t kCompoundKnownOptions = 31;

using StringPairs = std::vector<std::pair<std::string_view, std::string_view>>;

struct CompoundRules {
  DictionaryImage begin, middle, end;  // empty tries for roles the file lacks
  DictionaryImage forceCapital;        // last parts that want a capital first letter
  std::uint32_t minLetters = 3;
  std::uint32_t maxParts = 0;  // 0: no bound
  std::uint32_t options = 0;
  StringPairs forbiddenJoints;               // a part's end and the next part's start
  StringPairs replacements;                  // from, to
  std::vector<DictionaryImage> ruleClasses;  // by class, empty tries for those the file lacks
  std::vector<std::string_view> patterns;    // the rules, as the field holds them

  bool any() const {
    return (begin.rootBase != kNoNode && end.rootBase != kNoNode) || !patterns.empty();
  }
};

// A trie of the field, as the builder packs it.
struct CompoundTrie {
  CompoundRole role;  // kRuleClass + k for the k-th class
  std::vector<std::uint32_t> cells;
  std::uint32_t rootBase;
};

// Reads the field's payload (4-byte aligned, as the block is). False with the reason when it
// is cut short or names cells it does not hold.
bool ReadCompoundField(std::string_view payload, CompoundRules* rules, Error* error);

// The joints' strings, as the builder writes them (bytes of the code page).
struct CompoundJoints {
  std::vector<std::pair<std::string, std::string>> forbidden;     // a part's end, the next's start
  std::vector<std::pair<std::string, std::string>> replacements;  // from, to
  std::vector<std::string> patterns;  // the rules, as the field has them
  bool any() const { return !forbidden.empty() || !replacements.empty() || !patterns.empty(); }
};

// Appends the whole field (tag, size, payload) to words; the joints' strings only when there
// are any. REQUIRES: each string at most 255 bytes.
void AppendCompoundField(std::uint32_t minLetters, std::uint32_t maxParts, std::uint32_t options,
                         const std::vector<CompoundTrie>& tries, const CompoundJoints& joints,
                         std::vector<std::uint32_t>* words);

// The compound rules of an open dictionary; none (any() false) for a file without them.
const CompoundRules& CompoundRulesOf(const Dictionary& dictionary);

}  // namespace velk
