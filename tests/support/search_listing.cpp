#include "tests/support/search_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>

#include "engine/suggestion_chain.h"
#include "velk/code_page.h"

namespace velk::test {
namespace {

constexpr int kUnreachable = INT_MAX / 2;

// The byte the matching rule compares: the byte, or without case sensitivity its lower case.
unsigned char Folded(unsigned char c, bool caseSensitive, const CodePage& codePage) {
  return caseSensitive ? c : codePage.ToLower(c);
}

bool SameByte(unsigned char query, unsigned char word, bool caseSensitive,
              const CodePage& codePage) {
  return Folded(query, caseSensitive, codePage) == Folded(word, caseSensitive, codePage);
}

// A byte of the word that matches no query byte is inserted or substituted: each costs 1.
// So their number is a lower bound of the distance, and cheap to count.
int BytesMatchingNoQueryByte(const std::string& word, const std::array<bool, 256>& inQuery,
                             bool caseSensitive, const CodePage& codePage) {
  int count = 0;
  for (const char c : word) count += !inQuery[Folded(c, caseSensitive, codePage)];
  return count;
}

// A literal pattern byte takes itself and, without case sensitivity, its two case forms.
bool LiteralTakes(unsigned char literal, unsigned char byte, bool caseSensitive,
                  const CodePage& codePage) {
  return byte == literal || (!caseSensitive && (byte == codePage.ToUpper(literal) ||
                                                byte == codePage.ToLower(literal)));
}

void SortAsListed(Listing* listing) {
  std::sort(listing->begin(), listing->end(), [](const Listed& a, const Listed& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.word < b.word;
  });
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Listed& listed) {
  return out << ::testing::PrintToString(listed.word) << " " << listed.distance;
}

Listing TakeListing(SuggestionList& list) {
  const OrderedSuggestions ordered = list.OrderSuggestions();
  EXPECT_EQ(static_cast<int>(ordered.entries.size()), ordered.number_suggestions);
  Listing listing;
  for (const Suggestion& entry : ordered.entries) {
    listing.push_back({std::string(entry.word), entry.distance});
  }
  list.ClearSuggestions();
  return listing;
}

std::string ShownListing(const Listing& listing, const CodePage& page) {
  std::string shown;
  for (const Listed& entry : listing) {
    if (!shown.empty()) shown += ' ';
    shown += page.ToUtf8(entry.word);
    shown += ':';
    shown += std::to_string(entry.distance);
  }
  return shown;
}

// CloseDistance when it is at most limit; otherwise some number above limit.
int CloseDistanceUpTo(const std::string& query, const std::string& word, bool caseSensitive,
                      int limit, const CodePage& codePage) {
  const std::size_t n = query.size(), m = word.size();
  if (n == 0) return kUnreachable;
  // row[j] after i rounds: the ordinary edit distance of query's first i bytes and word's
  // first j bytes. Taken to i = n - 1 only: the last step must use the last query byte.
  thread_local std::vector<int> row, next;
  row.resize(m + 1);
  next.resize(m + 1);
  for (std::size_t j = 0; j <= m; ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i < n; ++i) {
    next[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= m; ++j) {
      const bool same = SameByte(query[i - 1], word[j - 1], caseSensitive, codePage);
      next[j] = std::min({row[j - 1] + (same ? 0 : 1), row[j] + 1, next[j - 1] + 1});
    }
    row.swap(next);
    // Every edit sequence passes through this row: its least value is a lower bound.
    if (*std::min_element(row.begin(), row.end()) > limit) return limit + 1;
  }
  // The last query byte deleted, or matched or replaced by the last byte of the word.
  int best = row[m] + 1;
  if (m > 0) {
    const bool same = SameByte(query[n - 1], word[m - 1], caseSensitive, codePage);
    best = std::min(best, row[m - 1] + (same ? 0 : 1));
  }
  return best;
}

bool PatternMatches(const std::string& pattern, const std::string& word, CaseMode mode,
                    const CodePage& codePage) {
  const bool caseSensitive = mode == CaseMode::kExactCase;
  std::string expanded;
  for (const char p : pattern) expanded += p == '+' ? std::string("?*") : std::string(1, p);
  const std::size_t m = word.size();
  // row[j] after i rounds: the first i pattern bytes match the first j word bytes.
  std::vector<unsigned char> row(m + 1, 0), next(m + 1);
  row[0] = 1;
  for (const char ch : expanded) {
    const auto p = static_cast<unsigned char>(ch);
    next[0] = p == '*' && row[0];
    for (std::size_t j = 1; j <= m; ++j) {
      if (p == '*') {
        next[j] = row[j] || next[j - 1];
      } else {
        next[j] = row[j - 1] && (p == '?' || LiteralTakes(p, word[j - 1], caseSensitive, codePage));
      }
    }
    row.swap(next);
  }
  return m > 0 && row[m];
}

Listing CloseSpellingsOf(const Dictionary& dictionary, const std::string& query, CaseMode mode) {
  SuggestionList list;
  FindCloseSpellings(dictionary, query, mode, list);
  return TakeListing(list);
}

Listing MatchesOf(const Dictionary& dictionary, const std::string& pattern, CaseMode mode) {
  SuggestionList list;
  MatchPattern(dictionary, pattern, mode, list);
  return TakeListing(list);
}

int ChainLength(const SuggestionList& list) {
  int length = 0;
  for (auto* s = SuggestionChain::Head(list); s != nullptr; s = s->next) ++length;
  return length;
}

int CloseDistance(const std::string& query, const std::string& word, CaseMode mode,
                  const CodePage& codePage) {
  return CloseDistanceUpTo(query, word, mode == CaseMode::kExactCase, kUnreachable, codePage);
}

Listing CloseSpellingsByBruteForce(const std::vector<std::string>& words, const std::string& query,
                                   CaseMode mode, const CodePage& codePage) {
  const bool caseSensitive = mode == CaseMode::kExactCase;
  const int limit = query.size() < 7 ? 1 : 2;
  std::array<bool, 256> inQuery{};
  for (const char c : query) inQuery[Folded(c, caseSensitive, codePage)] = true;
  Listing listing;
  for (const std::string& word : words) {
    // A length gap is paid edit by edit: skip the words too long or short to be close.
    const auto gap = static_cast<long>(word.size()) - static_cast<long>(query.size());
    if (gap > limit || -gap > limit) continue;
    if (BytesMatchingNoQueryByte(word, inQuery, caseSensitive, codePage) > limit) continue;
    const int distance = CloseDistanceUpTo(query, word, caseSensitive, limit, codePage);
    if (distance <= limit) listing.push_back({word, distance});
  }
  SortAsListed(&listing);
  return listing;
}

Listing MatchesByBruteForce(const std::vector<std::string>& words, const std::string& pattern,
                            CaseMode mode, const CodePage& codePage) {
  Listing listing;
  for (const std::string& word : words) {
    if (PatternMatches(pattern, word, mode, codePage)) listing.push_back({word, 0});
  }
  SortAsListed(&listing);
  return listing;
}

}  // namespace velk::test
