#include "velk/offered_corrections.h"

#include <algorithm>

#include "platform/unicode_library.h"
#include "velk/code_page.h"
#include "velk/corrections.h"

namespace velk::cli {
namespace {

// Whether word (UTF-8) starts with a vowel or an h, accented or not: the words that an
// elided form stands before (l'entrée, l'homme, dell'anno).
bool StartsWithVowelOrH(std::string_view word) {
  std::size_t at = 0;
  char32_t first = DecodeUtf8(word, at);
  if (first == kMalformedUtf8) return false;
  if (first >= 0x80) {
    // The base letter of an accented one: the first unit of its decomposition.
    const UnicodeLibrary unicode;
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unicode.nfdInstance(&status);
    UChar decomposed[8];
    if (U_SUCCESS(status) &&
        unicode.decomposition(nfd, static_cast<UChar32>(first), decomposed, 8, &status) > 0 &&
        U_SUCCESS(status)) {
      first = decomposed[0];
    }
  }
  return first < 0x80 && std::string_view("aeiouyhAEIOUYH").find(static_cast<char>(first)) !=
                             std::string_view::npos;
}

}  // namespace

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
  const std::size_t start = words->size();
  for (const std::string& found : FindCorrections(dictionary_, bytes, maxCount_, stop_)) {
    words->push_back(std::string(prefix) + page.ToUtf8(found));
  }
  if (prefix.empty()) return;
  std::stable_partition(
      words->begin() + static_cast<std::ptrdiff_t>(start), words->end(),
      [&](const std::string& offered) {
        return StartsWithVowelOrH(std::string_view(offered).substr(prefix.size()));
      });
}

}  // namespace velk::cli
