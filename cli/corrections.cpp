#include "cli/corrections.h"

#include "velk/corrections.h"

namespace velk::cli {

const std::vector<std::string>& Corrections::For(std::string_view word) {
  words_.clear();
  const CodePage& page = dictionary_.codePage();
  const std::string bytes = page.FromUtf8(word);
  if (bytes.size() > static_cast<std::size_t>(kMaxWordBytes)) return words_;
  for (const std::string& found : FindCorrections(dictionary_, bytes, maxCount_, stop_)) {
    words_.push_back(page.ToUtf8(found));
  }
  return words_;
}

}  // namespace velk::cli
