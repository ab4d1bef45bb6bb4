// Fuzz target: the words of running text on arbitrary bytes, as spell and velk-ispell read
// them, with their places counted from the line's start.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_require.h"
#include "velk/code_page.h"
#include "velk/text_words.h"

namespace velk::fuzz {
namespace {

// Each word is a non-empty piece of the text, after the one before it, with the offset and
// column of where it stands, and neither starts nor ends with a blank.
void CheckWords(std::string_view text, const std::vector<cli::TextWord>& words) {
  std::size_t after = 0;
  for (const cli::TextWord& word : words) {
    Require(!word.text.empty(), "a word is not empty");
    Require(word.text.data() >= text.data() + after &&
                word.text.data() + word.text.size() <= text.data() + text.size(),
            "a word is a piece of the text, after the word before it");
    const auto begin = static_cast<std::size_t>(word.text.data() - text.data());
    Require(word.offset == cli::CharacterCount(text.substr(0, begin)), "the offset counts to it");
    Require(word.column == cli::ColumnAfter(text.substr(0, begin), 1), "the column counts to it");
    Require(word.text.front() != ' ' && word.text.back() != ' ', "no blank at a word's edge");
    if (!word.abbreviation.empty()) {
      Require(word.abbreviation.back() == '.', "an abbreviation ends with its full stop");
    }
    after = begin + word.text.size();
  }
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  velk::cli::TextWords words(true);
  std::vector<velk::cli::TextWord> found;
  words.StartLine();
  words.Split(text, &found);
  velk::fuzz::CheckWords(text, found);
  return 0;
}
