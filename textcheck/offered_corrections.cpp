#include "velk/offered_corrections.h"

#include "velk/corrections.h"

namespace velk::cli {

const std::vector<std::string>& Corrections::For(std::string_view word) {
  auto known = kept_.find(std::string(word));
  if (known != kept_.end()) return known->second;
  if (kept_.size() == kMaxKept) kept_.clear();
  std::vector<std::string>& words = kept_[std::string(word)];
  const CodePage& page = dictionary_.codePage();
  const std::string bytes = page.FromUtf8(word);
  if (bytes.size() > static_cast<std::size_t>(kMaxWordBytes)) return words;
  for (const std::string& found : FindCorrections(dictionary_, bytes, maxCount_, stop_)) {
    words.push_back(page.ToUtf8(found));
  }
  return words;
}

}  // namespace velk::cli
