// The rules that a lookup applies to the word it is given, as the "CHKR" field of the
// code-page block holds them (for dictionaries made from hunspell's files): letters left out
// of every word (IGNORE), conversions of what the writer types (ICONV), capitals SS for ß
// (CHECKSHARPS), the words that stand only in the case they are stored in (KEEPCASE), and the
// forbidden words, which stand for no other case form and are no compounds.
//
// The field's payload, little-endian 32-bit words:
//   +0   option bits (kCheckSharpS)
//   +4   the keep-case trie's cell count, +8 its root base, then its cells
//   then the forbidden words' trie: its cell count, its root base, its cells
//   then byte strings, each a length byte and its bytes (in the dictionary's code page): the
//   ignored bytes, then for each conversion its pattern and its replacement; NUL bytes up
//   to the field's end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/dictionary_image.h"
#include "velk/error.h"

namespace velk {

inline constexpr std::uint32_t kCheckSharpS = 1;  // capitals SS may stand for ß

struct CheckRules {
  std::uint32_t options = 0;
  DictionaryImage keepCase;   // forms that match only as stored
  DictionaryImage forbidden;  // the forbidden words
  std::string_view ignored;   // bytes left out of the word
  std::vector<std::pair<std::string_view, std::string_view>> conversions;  // pattern, replacement

  bool any() const {
    return options != 0 || keepCase.rootBase != kNoNode || forbidden.rootBase != kNoNode ||
           !ignored.empty() || !conversions.empty();
  }
  // word without the ignored bytes and with, from its start on, the longest pattern at each
  // place replaced.
  std::string Prepared(std::string_view word) const;
  // query itself when there is nothing to prepare, else Prepared(query) kept in *storage.
  std::string_view PreparedQuery(std::string_view query, std::string* storage) const {
    if (ignored.empty() && conversions.empty()) return query;
    *storage = Prepared(query);
    return *storage;
  }
  // Whether word (as written) is a keep-case form.
  bool KeepsCase(std::string_view word) const;
};

// Reads the field's payload; false with the reason when it is cut short or malformed.
bool ReadCheckRulesField(std::string_view payload, CheckRules* rules, Error* error);

// Appends the whole field (tag, size, payload) to words.
struct PackedTrie {
  std::vector<std::uint32_t> cells;  // none for an empty trie
  std::uint32_t rootBase = kNoNode;
};
void AppendCheckRulesField(std::uint32_t options, const PackedTrie& keepCase,
                           const PackedTrie& forbidden, std::string_view ignored,
                           const std::vector<std::pair<std::string, std::string>>& conversions,
                           std::vector<std::uint32_t>* words);

// The check rules of an open dictionary; none (any() false) for a file without them.
const CheckRules& CheckRulesOf(const Dictionary& dictionary);

}  // namespace velk
