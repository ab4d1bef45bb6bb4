#include "velk/offered_corrections.h"

#include "velk/corrections.h"

namespace velk::cli {

const std::vector<std::string>& Corrections::For(std::string_view word) {
  auto known = kept_.find(std::string(word));
  if (known != kept_.end()) return known->second;
  if (kept_.size() == kMaxKept) kept_.clear();
  std::vector<std::string>& words = kept_[std::string(word)];
  if (const std::size_t elided = elisions_.PrefixOf(word); elided != 0) {
    Find(word.substr(0, elided), word.substr(elided), &words);
  }
  if (words.empty()) Find("", word, &words);
  return words;
}

void Corrections::Find(std::string_view prefix, std::string_view word,
                       std::vector<std::string>* words) {
  const CodePage& page = dictionary_.codePage();
  const std::string bytes = page.FromUtf8(word);
  if (bytes.size() > static_cast<std::size_t>(kMaxWordBytes)) return;
  for (const std::string& found : FindCorrections(dictionary_, bytes, maxCount_, stop_)) {
    words->push_back(std::string(prefix) + page.ToUtf8(found));
  }
}

}  // namespace velk::cli
