// Most-significant-byte radix sort: each pass deals a group of words into 256 buckets by the
// byte at one depth, with words that end there first; small groups go to a comparison sort.
// Far fewer byte reads than comparing whole words, on word lists' long shared prefixes.
#include "builder/word_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace velk {
namespace {

constexpr std::size_t kSmallGroup = 48;

using View = std::string_view;

// 0 for a word that ends at depth, else 1 + its byte there.
inline unsigned BucketAt(View word, std::size_t depth) {
  return depth < word.size() ? 1u + static_cast<unsigned char>(word[depth]) : 0u;
}

// Sorts [begin, end), whose words share their first depth bytes; scratch holds as many views.
void RadixSort(View* begin, View* end, std::size_t depth, View* scratch) {
  const std::size_t count = static_cast<std::size_t>(end - begin);
  if (count < kSmallGroup) {
    std::sort(begin, end, [depth](View a, View b) { return a.substr(depth) < b.substr(depth); });
    return;
  }
  std::array<std::size_t, 258> start{};
  for (const View* w = begin; w != end; ++w) ++start[BucketAt(*w, depth) + 1];
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::array<std::size_t, 257> next;
  std::copy(start.begin(), start.end() - 1, next.begin());
  for (const View* w = begin; w != end; ++w) scratch[next[BucketAt(*w, depth)]++] = *w;
  std::copy(scratch, scratch + count, begin);
  // Bucket 0 holds equal words; every other bucket is sorted from the next byte on.
  for (std::size_t b = 1; b < 257; ++b) {
    if (start[b + 1] - start[b] > 1) {
      RadixSort(begin + start[b], begin + start[b + 1], depth + 1, scratch);
    }
  }
}

}  // namespace

void SortDistinct(std::vector<std::string_view>* words) {
  if (!std::is_sorted(words->begin(), words->end())) {
    std::vector<View> scratch(words->size());
    RadixSort(words->data(), words->data() + words->size(), 0, scratch.data());
  }
  words->erase(std::unique(words->begin(), words->end()), words->end());
}

std::vector<std::string_view> SortedDistinctWords(const std::vector<std::string>& words) {
  std::vector<View> sorted(words.begin(), words.end());
  SortDistinct(&sorted);
  return sorted;
}

}  // namespace velk
