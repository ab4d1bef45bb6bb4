// Fuzz target: arbitrary bytes attached as a dictionary image, then the word lookup, both
// searches and the corrections of running text run on it with a fuzzed query and case setting.
//
// Input: byte 0 the settings (bit 0: letter case matters; bit 1: write a sound header over
// the image's first 8 bytes, magic and the number of cells it holds, so that most inputs load
// and the time goes into the walks), byte 1 the query's length L, the next L bytes the query
// (up to its first NUL), then the image.
//
// Besides memory errors and hangs it checks what must hold on any image: a search leaves a
// whole list, every entry well formed, and the three answers agree with each other.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell.h"
#include "engine/check_rules.h"
#include "engine/compound_rules.h"
#include "engine/greek_capitals.h"
#include "fuzz/fuzz_require.h"
#include "fuzz/search_watchdog.h"
#include "velk/corrections.h"
#include "velk/dictionary.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk::fuzz {
namespace {

// Long enough for every search on a small image, short enough for many inputs a second.
constexpr std::chrono::milliseconds kSearchBudget{10};

struct Entry {
  std::string word;
  int distance;
};

struct SearchResult {
  std::vector<Entry> entries;  // in the results box's order
  bool stopped = false;        // the watchdog ended the search early
};

// Hands the words on to a list; with ascending, checks that each comes once and after the
// one before in byte order, as a pattern search promises.
class OrderCheck final : public ResultSink {
 public:
  OrderCheck(ResultSink& list, bool ascending) : list_(list), ascending_(ascending) {}
  bool AddSuggestion(std::string_view word, int distance) override {
    if (ascending_) {
      Require(!any_ || word.compare(previous_) > 0, "a pattern's words arrive ascending");
      previous_.assign(word);
      any_ = true;
    }
    return list_.AddSuggestion(word, distance);
  }

 private:
  ResultSink& list_;
  const bool ascending_;
  bool any_ = false;
  std::string previous_;
};

using SearchFunction = void (*)(const Dictionary&, std::string_view, CaseMode, ResultSink&,
                                std::stop_token);

// Runs one search under the watchdog and takes its list, which must be whole.
SearchResult Search(SearchFunction search, const Dictionary& dictionary, const std::string& query,
                    CaseMode mode) {
  SearchResult result;
  SuggestionList list;
  OrderCheck checked(list, search == MatchPattern);
  {
    const SearchWatchdog watchdog(kSearchBudget);
    search(dictionary, query, mode, checked, watchdog.token());
    result.stopped = watchdog.Fired();
  }
  const OrderedSuggestions ordered = list.OrderSuggestions();
  Require(static_cast<int>(ordered.entries.size()) == ordered.number_suggestions,
          "number_suggestions equals the number of entries listed");
  std::set<std::string_view> seen;
  for (const Suggestion& entry : ordered.entries) {
    const std::size_t length = entry.word.size();
    Require(length >= 1 && length <= kMaxWordBytes, "a listed word has 1 to 255 bytes");
    Require(entry.word.find('\0') == std::string_view::npos, "a listed word holds no NUL");
    Require(seen.insert(entry.word).second, "no word is listed twice");
    result.entries.push_back({std::string(entry.word), entry.distance});
  }
  return result;
}

bool HasWildcard(const std::string& pattern) {
  return pattern.find_first_of("?*+") != std::string::npos;
}

void CheckCloseSpellings(const Dictionary& dictionary, const std::string& query, CaseMode mode,
                         bool exists) {
  const SearchResult close = Search(FindCloseSpellings, dictionary, query, mode);
  const int limit = query.size() < 7 ? 1 : 2;
  bool hasQuery = false;
  for (const Entry& entry : close.entries) {
    Require(entry.distance >= 0 && entry.distance <= limit, "a close spelling is within limit");
    const long gap = static_cast<long>(entry.word.size()) - static_cast<long>(query.size());
    Require(gap <= entry.distance && -gap <= entry.distance,
            "a length difference is paid edit by edit");
    hasQuery = hasQuery || entry.distance == 0;
  }
  if (!close.stopped && exists) Require(hasQuery, "an existing query is its own close spelling");
}

void CheckPattern(const Dictionary& dictionary, const std::string& pattern, CaseMode mode,
                  bool exists, bool storedOnly) {
  const SearchResult matched = Search(MatchPattern, dictionary, pattern, mode);
  for (const Entry& entry : matched.entries) {
    Require(entry.distance == 0, "a match has distance 0");
    Require(WordExists(dictionary, entry.word, CaseMode::kExactCase),
            "a match is a word of the dictionary");
  }
  if (!matched.stopped && !HasWildcard(pattern) && !matched.entries.empty()) {
    Require(exists, "a plain pattern matches only a word that exists");
  }
  if (!matched.stopped && !HasWildcard(pattern) && storedOnly) {
    Require(matched.entries.empty() != exists, "a plain pattern matches exactly when it exists");
  }
}

// Corrections on any image: at most as many as asked for, each a word of 1 to 255 bytes,
// offered once, never the word itself.
void CheckCorrections(const Dictionary& dictionary, const std::string& query) {
  std::vector<std::string> corrections;
  {
    const SearchWatchdog watchdog(kSearchBudget);
    corrections = FindCorrections(dictionary, query, kDefaultCorrectionCount, watchdog.token());
  }
  Require(corrections.size() <= kDefaultCorrectionCount, "at most the corrections asked for");
  std::set<std::string> seen;
  for (const std::string& correction : corrections) {
    Require(!correction.empty() && correction.size() <= kMaxWordBytes,
            "a correction has 1 to 255 bytes");
    Require(correction != query, "a word is not its own correction");
    Require(seen.insert(correction).second, "no correction is offered twice");
  }
}

// The image's bytes in a block of their own, so that a read past them leaves the block.
struct ImageCopy {
  ImageCopy(const std::uint8_t* data, std::size_t size, bool soundHeader)
      : bytes(static_cast<std::uint8_t*>(std::malloc(size == 0 ? 1 : size))), size(size) {
    if (size > 0) std::memcpy(bytes, data, size);
    if (soundHeader && size >= 16) {
      const std::uint32_t header[2] = {kDictionaryMagic,
                                       static_cast<std::uint32_t>((size - 12) / 4)};
      std::memcpy(bytes, header, sizeof header);
    }
  }
  ~ImageCopy() { std::free(bytes); }
  ImageCopy(const ImageCopy&) = delete;
  ImageCopy& operator=(const ImageCopy&) = delete;
  std::uint8_t* bytes;
  std::size_t size;
};

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  if (size < 2) return 0;
  const unsigned settings = data[0];
  const std::size_t queryBytes = std::min<std::size_t>(data[1], size - 2);
  const std::string query(reinterpret_cast<const char*>(data + 2),
                          strnlen(reinterpret_cast<const char*>(data + 2), queryBytes));
  const fuzz::ImageCopy image(data + 2 + queryBytes, size - 2 - queryBytes, settings & 2);

  Error error;
  const std::optional<Dictionary> dictionary = Dictionary::Attach(image.bytes, image.size, &error);
  if (!dictionary) {
    fuzz::Require(error.code != ErrorCode::kNone && !error.message.empty(),
                  "a refused image comes with a code and a reason");
    return 0;
  }
  const CaseMode mode = settings & 1 ? CaseMode::kExactCase : CaseMode::kEitherCase;
  // The lookup has no stop request: it must end by itself on every image.
  const bool exists = WordExists(*dictionary, query, mode);
  // A check also takes compounds and applies the file's check rules and its language's
  // capitals, which the searches do not list: they agree with it on the other files.
  const bool storedOnly = !CompoundRulesOf(*dictionary).any() && !CheckRulesOf(*dictionary).any() &&
                          !WritesGreekCapitals(dictionary->languageTag());
  fuzz::CheckCloseSpellings(*dictionary, query, mode, storedOnly && exists);
  fuzz::CheckPattern(*dictionary, query, mode, exists, storedOnly);
  fuzz::CheckCorrections(*dictionary, query);
  return 0;
}
