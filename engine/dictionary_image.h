// A dictionary's cells as the engine reads them. The public Dictionary keeps them to itself;
// the walks, the builder's checks and velk-cli info read them through here.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/cell.h"
#include "velk/dictionary.h"
#include "velk/word_count.h"

namespace velk {

struct DictionaryImage {
  const Cell* cells = nullptr;
  std::uint32_t cellCount = 0;
  std::uint32_t rootBase = kNoNode;  // the root node's base; kNoNode when there is no word
};

// The image of dictionary; an empty one for a dictionary that holds no word.
const DictionaryImage& ImageOf(const Dictionary& dictionary);

// Whether the image holds word, byte for byte.
bool ImageHoldsWord(const DictionaryImage& image, std::string_view word);

// The words of an image, as CountWords counts a dictionary's: for the tries of compound parts.
WordCount CountImageWords(const DictionaryImage& image);

}  // namespace velk
