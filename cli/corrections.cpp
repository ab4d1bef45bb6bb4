#include "cli/corrections.h"

#include "cli/query.h"

namespace velk::cli {

const std::vector<std::string>& Corrections::For(std::string_view word) {
  words_.clear();
  const CodePage& page = chosen_.dictionary.codePage();
  const std::string bytes = page.FromUtf8(word);
  if (bytes.size() > kMaxQueryBytes) return words_;
  for (const Suggestion* found : search_.Find(bytes)) words_.push_back(page.ToUtf8(found->word));
  return words_;
}

}  // namespace velk::cli
