#include "engine/check_rules.h"

#include <cstring>

#include "engine/cell.h"
#include "engine/code_page_block.h"
#include "engine/error_report.h"
#include "engine/file_format.h"

namespace velk {
namespace {

bool Bad(const std::string& why, Error* error) {
  return Fail(ErrorCode::kBadCodePageBlock, "bad code-page block: check rules " + why, error);
}

std::uint32_t WordAt(std::string_view bytes, std::size_t index) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + index * 4, sizeof word);
  return word;
}

// The next length-prefixed string of *bytes, which moves past it; false when it is cut short.
bool NextString(std::string_view* bytes, std::string_view* text) {
  if (bytes->empty()) return false;
  const std::size_t length = static_cast<unsigned char>(bytes->front());
  if (length + 1 > bytes->size()) return false;
  *text = bytes->substr(1, length);
  bytes->remove_prefix(length + 1);
  return true;
}

void AppendString(std::string_view text, std::string* bytes) {
  bytes->push_back(static_cast<char>(text.size()));
  bytes->append(text);
}

}  // namespace

std::string CheckRules::Prepared(std::string_view word) const {
  std::string out;
  out.reserve(word.size());
  for (std::size_t i = 0; i < word.size();) {
    const std::pair<std::string_view, std::string_view>* longest = nullptr;
    for (const auto& conversion : conversions) {
      if (word.substr(i).starts_with(conversion.first) &&
          (longest == nullptr || conversion.first.size() > longest->first.size())) {
        longest = &conversion;
      }
    }
    if (longest != nullptr) {
      out.append(longest->second);
      i += longest->first.size();
    } else {
      if (ignored.find(word[i]) == std::string_view::npos) out.push_back(word[i]);
      ++i;
    }
  }
  return out;
}

bool CheckRules::KeepsCase(std::string_view word) const { return ImageHoldsWord(keepCase, word); }

bool ReadCheckRulesField(std::string_view payload, CheckRules* rules, Error* error) {
  *rules = CheckRules();
  const std::size_t words = payload.size() / 4;
  CheckRules read;
  read.options = WordAt(payload, kCheckRulesOptionsWord);
  std::size_t at = kCheckRulesTriesWord;
  for (DictionaryImage* trie : {&read.keepCase, &read.forbidden}) {
    if (words < at + kTrieHeadWords) return Bad("cut short", error);
    const std::uint32_t cellCount = WordAt(payload, at + kTrieCellCountWord);
    const std::uint32_t rootBase = WordAt(payload, at + kTrieRootBaseWord);
    if (cellCount > words - at - kTrieHeadWords) return Bad("cut short in its cells", error);
    if (rootBase > kNoNode && rootBase < cellCount) return Bad("with a bad root base", error);
    if (cellCount > 0) {
      *trie = {reinterpret_cast<const Cell*>(payload.data() + (at + kTrieHeadWords) * 4), cellCount,
               rootBase};
    }
    at += kTrieHeadWords + cellCount;
  }
  std::string_view strings = payload.substr(at * 4);
  if (!NextString(&strings, &read.ignored)) return Bad("without the ignored letters", error);
  while (!strings.empty() && strings.front() != '\0') {
    std::pair<std::string_view, std::string_view> conversion;
    if (!NextString(&strings, &conversion.first) || !NextString(&strings, &conversion.second)) {
      return Bad("with a conversion cut short", error);
    }
    read.conversions.push_back(conversion);
  }
  *rules = std::move(read);
  return true;
}

void AppendCheckRulesField(std::uint32_t options, const PackedTrie& keepCase,
                           const PackedTrie& forbidden, std::string_view ignored,
                           const std::vector<std::pair<std::string, std::string>>& conversions,
                           std::vector<std::uint32_t>* words) {
  const std::size_t first = words->size();
  words->insert(words->end(), {kCheckRulesFieldTag, 0, options});
  for (const PackedTrie* trie : {&keepCase, &forbidden}) {
    words->insert(words->end(), {static_cast<std::uint32_t>(trie->cells.size()),
                                 trie->cells.empty() ? kNoNode : trie->rootBase});
    words->insert(words->end(), trie->cells.begin(), trie->cells.end());
  }
  std::string strings;
  AppendString(ignored, &strings);
  for (const auto& [pattern, replacement] : conversions) {
    AppendString(pattern, &strings);
    AppendString(replacement, &strings);
  }
  const std::size_t at = words->size();
  words->resize(at + strings.size() / 4 + 1, 0);  // at least one NUL ends the strings
  std::memcpy(words->data() + at, strings.data(), strings.size());
  (*words)[first + kFieldSizeOffset / 4] = static_cast<std::uint32_t>((words->size() - first) * 4);
}

}  // namespace velk
