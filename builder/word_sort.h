// Sorting words in byte order, the order of the word graph's construction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Views of words in ascending byte order (unsigned bytes, a word before its extensions),
// each distinct word once. The views point into words, which must outlive them.
std::vector<std::string_view> SortedDistinctWords(const std::vector<std::string>& words);

// Puts views of words in ascending byte order and drops the repeats.
void SortDistinct(std::vector<std::string_view>* words);

}  // namespace velk
