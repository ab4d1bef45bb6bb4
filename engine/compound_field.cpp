// Reading and writing the "CMPD" field of the code-page block.
#include <cstring>

#include "engine/code_page_block.h"
#include "engine/compound_rules.h"
#include "engine/error_report.h"
#include "engine/file_format.h"

namespace velk {
namespace {

std::uint32_t WordAt(std::string_view bytes, std::size_t index) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + index * 4, sizeof word);
  return word;
}

bool Bad(const std::string& why, Error* error) {
  return Fail(ErrorCode::kBadCodePageBlock, "bad code-page block: compound field " + why, error);
}

DictionaryImage* TrieOfRole(std::uint32_t role, CompoundRules* rules) {
  switch (static_cast<CompoundRole>(role)) {
    case CompoundRole::kBegin:
      return &rules->begin;
    case CompoundRole::kMiddle:
      return &rules->middle;
    case CompoundRole::kEnd:
      return &rules->end;
  }
  return nullptr;
}

}  // namespace

bool ReadCompoundField(std::string_view payload, CompoundRules* rules, Error* error) {
  *rules = CompoundRules();
  const std::size_t words = payload.size() / 4;
  if (words < kCompoundFixedWords) return Bad("cut short", error);
  const std::uint32_t minLetters = WordAt(payload, kCompoundMinLettersWord);
  const std::uint32_t count = WordAt(payload, kCompoundTrieCountWord);
  if (minLetters == 0 || minLetters > 255) {
    return Bad("with parts of at least " + std::to_string(minLetters) + " letters", error);
  }
  if (count == 0 || count > 64 || words < kCompoundFixedWords + count * kCompoundEntryWords) {
    return Bad("with " + std::to_string(count) + " tries", error);
  }
  CompoundRules read;
  read.minLetters = minLetters;
  read.maxParts = WordAt(payload, kCompoundMaxPartsWord);
  read.options = WordAt(payload, kCompoundOptionsWord) & kCompoundKnownOptions;
  std::size_t at = kCompoundFixedWords + count * kCompoundEntryWords;
  for (std::size_t t = 0; t < count; ++t) {
    const std::size_t entry = kCompoundFixedWords + t * kCompoundEntryWords;
    const std::uint32_t cellCount = WordAt(payload, entry + kCompoundEntryCellCountWord);
    const std::uint32_t rootBase = WordAt(payload, entry + kCompoundEntryRootBaseWord);
    if (cellCount > words - at) return Bad("cut short in its cells", error);
    if (rootBase > kNoNode && rootBase < cellCount) return Bad("with a bad root base", error);
    DictionaryImage* trie = TrieOfRole(WordAt(payload, entry + kCompoundEntryRoleWord), &read);
    if (trie != nullptr) {
      *trie = {reinterpret_cast<const Cell*>(payload.data() + at * 4), cellCount,
               cellCount == 0 ? kNoNode : rootBase};
    }
    at += cellCount;
  }
  *rules = read;
  return true;
}

void AppendCompoundField(std::uint32_t minLetters, std::uint32_t maxParts, std::uint32_t options,
                         const std::vector<CompoundTrie>& tries,
                         std::vector<std::uint32_t>* words) {
  const std::size_t first = words->size();
  words->insert(words->end(), {kCompoundFieldTag, 0, minLetters, maxParts, options,
                               static_cast<std::uint32_t>(tries.size())});
  for (const CompoundTrie& trie : tries) {
    words->insert(words->end(), {static_cast<std::uint32_t>(trie.role),
                                 static_cast<std::uint32_t>(trie.cells.size()), trie.rootBase});
  }
  for (const CompoundTrie& trie : tries) {
    words->insert(words->end(), trie.cells.begin(), trie.cells.end());
  }
  (*words)[first + kFieldSizeOffset / 4] = static_cast<std::uint32_t>((words->size() - first) * 4);
}

}  // namespace velk
