#include "collation/alphabetical_order.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>

namespace velk {

namespace {

// Every entry's sort key, one after another, so that sorting compares bytes, not words.
class SortKeys {
 public:
  SortKeys(const icu::Collator& collator, const std::vector<Suggestion>& entries,
           const CodePage& codePage) {
    starts_.reserve(entries.size() + 1);
    std::string utf8;
    for (const Suggestion& entry : entries) {
      starts_.push_back(keys_.size());
      utf8.clear();
      codePage.AppendAsUtf8(entry.word, utf8);
      const icu::UnicodeString word = icu::UnicodeString::fromUTF8(utf8);
      const std::size_t at = keys_.size();
      keys_.resize(at + kGuess);
      int32_t length = collator.getSortKey(word, keys_.data() + at, kGuess);
      if (length > kGuess) {
        keys_.resize(at + static_cast<std::size_t>(length));
        length = collator.getSortKey(word, keys_.data() + at, length);
      }
      keys_.resize(at + static_cast<std::size_t>(length));
    }
    starts_.push_back(keys_.size());
  }

  std::basic_string_view<uint8_t> key(std::size_t entry) const {
    return {keys_.data() + starts_[entry], starts_[entry + 1] - starts_[entry]};
  }

 private:
  static constexpr int32_t kGuess = 64;  // most words' keys fit: one call each
  std::vector<uint8_t> keys_;
  std::vector<std::size_t> starts_;  // one an entry, and the end of the last key
};

}  // namespace

bool OrderAlphabetically(std::vector<Suggestion>& entries, const CodePage& codePage,
                         std::string_view languageTag, std::string* error) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(
      icu::StringPiece(languageTag.data(), static_cast<int32_t>(languageTag.size())), status);
  status = U_ZERO_ERROR;  // an unknown tag gives the root collation
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(locale.isBogus() ? icu::Locale::getRoot() : locale, status));
  if (U_FAILURE(status) || !collator) {
    if (error) *error = std::string("no collation: ") + u_errorName(status);
    return false;
  }
  const SortKeys keys(*collator, entries, codePage);
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // The entries come in byte order within each distance; a stable sort keeps it for ties.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (entries[a].distance != entries[b].distance) {
      return entries[a].distance < entries[b].distance;
    }
    return keys.key(a) < keys.key(b);
  });
  std::vector<Suggestion> ordered;
  ordered.reserve(entries.size());
  for (const std::size_t i : order) ordered.push_back(entries[i]);
  entries = std::move(ordered);
  return true;
}

}  // namespace velk
