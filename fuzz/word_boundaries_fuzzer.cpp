// Fuzz target: the word boundaries of arbitrary bytes found by the quick rules of plain text
// and by ICU alone are the same, with the same rule status.
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_require.h"
#include "textcheck/word_boundaries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const velk::UnicodeLibrary unicode;
  velk::cli::WordBoundaries boundaries(unicode);
  std::vector<velk::cli::WordPiece> quick, icu;
  boundaries.Split(text, &quick);
  boundaries.SplitByIcu(text, &icu);
  velk::fuzz::Require(quick == icu, "the quick rules find ICU's boundaries");
  return 0;
}
