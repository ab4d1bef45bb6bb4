// Reading and writing the "CMPD" field of the code-page block.
#include <cstring>
#include <string>

#include "engine/code_page_block.h"
#include "engine/compound_rules.h"
#include "engine/error_report.h"
#include "engine/file_format.h"

namespace velk {
namespace {

std::uint32_t WordAt(std::string_view bytes, std::size_t index) {
  std::uint32_t word;
  // The copy works at any alignment and takes the machine's own byte order. The caller must have
  // checked that the word lies within bytes.
  std::memcpy(&word, bytes.data() + index * 4, sizeof word);
  return word;
}

bool Bad(const std::string& why, Error* error) {
  return Fail(ErrorCode::kBadCodePageBlock, "bad code-page block: compound field " + why, error);
}

// The place in rules that a trie of this role fills, or null for a role not known here. A rule
// class grows ruleClasses as needed: class 2 on an empty vector makes it 3 long. That growth can
// move the vector, so use the pointer before the next call.
DictionaryImage* TrieOfRole(std::uint32_t role, CompoundRules* rules) {
  const std::uint32_t firstClass = static_cast<std::uint32_t>(CompoundRole::kRuleClass);
  if (role >= firstClass && role < firstClass + kMaxRuleClasses) {
    const std::size_t k = role - firstClass;
    if (rules->ruleClasses.size() <= k) rules->ruleClasses.resize(k + 1);
    return &rules->ruleClasses[k];
  }
  switch (static_cast<CompoundRole>(role)) {
    case CompoundRole::kBegin:
      return &rules->begin;
    case CompoundRole::kMiddle:
      return &rules->middle;
    case CompoundRole::kEnd:
      return &rules->end;
    case CompoundRole::kForceCapital:
      return &rules->forceCapital;
    // The range test above has already taken this value, so it needs no place here.
    case CompoundRole::kRuleClass:
      break;
  }
  return nullptr;
}

// Reads count pairs of length-prefixed strings from bytes at *at into *pairs. False when they
// run past the end.
bool ReadString(std::string_view bytes, std::size_t* at, std::string_view* one) {
  if (*at >= bytes.size()) return false;
  const std::size_t length = static_cast<unsigned char>(bytes[*at]);
  // The length byte itself is taken off first: with 5 bytes and *at 2, a length of 2 fits and 3
  // does not. On failure *at stays where it was.
  if (length > bytes.size() - *at - 1) return false;
  *one = bytes.substr(*at + 1, length);
  *at += 1 + length;
  return true;
}

// The pairs view bytes rather than copy them. On failure those read so far stay in *pairs, so the
// caller must drop them.
bool ReadPairs(std::string_view bytes, std::uint32_t count, std::size_t* at, StringPairs* pairs) {
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view first, second;
    if (!ReadString(bytes, at, &first) || !ReadString(bytes, at, &second)) return false;
    pairs->emplace_back(first, second);
  }
  return true;
}

bool ReadStrings(std::string_view bytes, std::uint32_t count, std::size_t* at,
                 std::vector<std::string_view>* strings) {
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view one;
    if (!ReadString(bytes, at, &one)) return false;
    strings->push_back(one);
  }
  return true;
}

void AppendString(const std::string& text, std::string* bytes) {
  // The length takes a single byte, so text may be at most 255 bytes long.
  bytes->push_back(static_cast<char>(text.size()));
  bytes->append(text);
}

}  // namespace

// Parses into a local and assigns it last, so a refused field leaves *rules at its defaults. The
// cells and strings in the result point into payload, which must outlive them.
bool ReadCompoundField(std::string_view payload, CompoundRules* rules, Error* error) {
  *rules = CompoundRules();
  const std::size_t words = payload.size() / 4;
  if (words < kCompoundFixedWords) return Bad("cut short", error);
  const std::uint32_t minLetters = WordAt(payload, kCompoundMinLettersWord);
  const std::uint32_t count = WordAt(payload, kCompoundTrieCountWord);
  if (minLetters == 0 || minLetters > 255) {
    return Bad("with parts of at least " + std::to_string(minLetters) + " letters", error);
  }
  // The count is bounded before it is multiplied, so the size test after it cannot wrap.
  if (count == 0 || count > 4 + kMaxRuleClasses ||
      words < kCompoundFixedWords + count * kCompoundEntryWords) {
    return Bad("with " + std::to_string(count) + " tries", error);
  }
  CompoundRules read;
  read.minLetters = minLetters;
  read.maxParts = WordAt(payload, kCompoundMaxPartsWord);
  // Option bits this program does not know are dropped, not refused.
  read.options = WordAt(payload, kCompoundOptionsWord) & kCompoundKnownOptions;
  // From here on, at is the word where the next trie's cells start. It never passes words, which
  // keeps the subtraction in the loop from wrapping.
  std::size_t at = kCompoundFixedWords + count * kCompoundEntryWords;
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t entry = kCompoundFixedWords + t * kCompoundEntryWords;
    const std::uint32_t cellCount = WordAt(payload, entry + kCompoundEntryCellCountWord);
    const std::uint32_t rootBase = WordAt(payload, entry + kCompoundEntryRootBaseWord);
    if (cellCount > words - at) return Bad("cut short in its cells", error);
    if (rootBase > kNoNode && rootBase < cellCount) return Bad("with a bad root base", error);
    DictionaryImage* trie = TrieOfRole(WordAt(payload, entry + kCompoundEntryRoleWord), &read);
    // A trie of an unknown role is skipped, but its cells are still counted below, or the next
    // trie would be read from the wrong place. When two entries have the same role, the later one
    // wins.
    if (trie != nullptr) {
      *trie = {reinterpret_cast<const Cell*>(payload.data() + at * 4), cellCount,
               cellCount == 0 ? kNoNode : rootBase};
    }
    at += cellCount;
  }
  // This part is optional: with fewer than three words left, the field has no joints, replacements
  // or patterns.
  if (words >= at + 3) {
    const std::uint32_t joints = WordAt(payload, at), replacements = WordAt(payload, at + 1);
    const std::uint32_t patterns = WordAt(payload, at + 2);
    const std::string_view strings = payload.substr((at + 3) * 4);
    // One position runs through all three tables, so they must be read in the order the writer
    // lays them down.
    std::size_t from = 0;
    // Each string takes a byte at least, so a count past that is damage, not a big table.
    if (joints > strings.size() / 2 || replacements > strings.size() / 2 ||
        patterns > strings.size() || !ReadPairs(strings, joints, &from, &read.forbiddenJoints) ||
        !ReadPairs(strings, replacements, &from, &read.replacements) ||
        !ReadStrings(strings, patterns, &from, &read.patterns)) {
      return Bad("cut short in its joints", error);
    }
    // A pattern is a row of two-byte elements, a class number and then a quantifier, where 0 means
    // exactly once. The bytes 0, '*', 2, 0 ask for any number of parts of class 0 and then one of
    // class 2.
    for (const std::string_view pattern : read.patterns) {
      if (pattern.empty() || pattern.size() % 2 != 0) return Bad("with a bad rule", error);
      for (std::size_t i = 0; i < pattern.size(); i += 2) {
        const auto k = static_cast<unsigned char>(pattern[i]);
        const char quantifier = pattern[i + 1];
        if (k >= kMaxRuleClasses || (quantifier != 0 && quantifier != '*' && quantifier != '?')) {
          return Bad("with a bad rule", error);
        }
        // Gives each class a pattern names an entry, even when no trie came for it.
        if (read.ruleClasses.size() <= k) read.ruleClasses.resize(k + 1);
      }
    }
  }
  *rules = read;
  return true;
}

void AppendCompoundField(std::uint32_t minLetters, std::uint32_t maxParts, std::uint32_t options,
                         const std::vector<CompoundTrie>& tries, const CompoundJoints& joints,
                         std::vector<std::uint32_t>* words) {
  // Kept as an index because words may already hold other fields and may reallocate as it grows.
  // The size, written as 0 for now, is filled in at the end and counts the whole field in bytes,
  // tag and size included.
  const std::size_t first = words->size();
  words->insert(words->end(), {kCompoundFieldTag, 0, minLetters, maxParts, options,
                               static_cast<std::uint32_t>(tries.size())});
  for (const CompoundTrie& trie : tries) {
    words->insert(words->end(), {static_cast<std::uint32_t>(trie.role),
                                 static_cast<std::uint32_t>(trie.cells.size()), trie.rootBase});
  }
  // The cells follow all the entries, in the same order: the reader finds where they start from
  // the trie count alone and stores no offsets.
  for (const CompoundTrie& trie : tries) {
    words->insert(words->end(), trie.cells.begin(), trie.cells.end());
  }
  if (joints.any()) {
    words->insert(words->end(), {static_cast<std::uint32_t>(joints.forbidden.size()),
                                 static_cast<std::uint32_t>(joints.replacements.size()),
                                 static_cast<std::uint32_t>(joints.patterns.size())});
    std::string bytes;
    for (const auto& table : {&joints.forbidden, &joints.replacements}) {
      for (const auto& [first, second] : *table) {
        AppendString(first, &bytes);
        AppendString(second, &bytes);
      }
    }
    for (const std::string& pattern : joints.patterns) AppendString(pattern, &bytes);
    // Zeros fill the last word, so 5 bytes become 8. The reader goes by the counts and never takes
    // the padding for a string.
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      std::uint32_t word;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      words->push_back(word);
    }
  }
  (*words)[first + kFieldSizeOffset / 4] = static_cast<std::uint32_t>((words->size() - first) * 4);
}

}  // namespace velk
