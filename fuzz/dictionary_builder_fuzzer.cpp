// Fuzz target: the dictionary compiler on arbitrary word lists. What it builds must load and
// give back exactly the distinct valid words, in byte order, and the same bytes every time.
//
// Input: byte 0 the settings (bit 0: read the rest as a UTF-8 word list file, as
// velk-cli build does; otherwise split it at line feeds into code-page words), then the text.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/code_page_choice.h"
#include "builder/dictionary_builder.h"
#include "builder/word_list.h"
#include "fuzz/fuzz_require.h"
#include "tests/support/all_words.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk::fuzz {
namespace {

// What BuildDictionaryImage accepts: 1 to 255 bytes, no NUL.
bool Buildable(std::string_view word) {
  return !word.empty() && word.size() <= kMaxWordBytes && word.find('\0') == std::string_view::npos;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> SortedDistinct(std::vector<std::string> words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Builds words (bytes of codePage) and checks the dictionary against them.
void CheckRoundTrip(const std::vector<std::string>& words,
                    const CodePage& codePage = CodePage::Windows1252()) {
  std::vector<std::uint32_t> image, again;
  BuildStats stats;
  Error error;
  Require(BuildDictionaryImage(words, &image, &stats, &error, codePage), "valid words build");
  Require(BuildDictionaryImage(words, &again, &stats, &error, codePage) && again == image,
          "the same words give the same bytes");
  const std::optional<Dictionary> dictionary =
      Dictionary::Attach(image.data(), image.size() * sizeof image[0], nullptr);
  Require(dictionary.has_value(), "a built image loads");
  Require(&dictionary->codePage() == &codePage, "the file names its code page");
  const std::vector<std::string> expected = SortedDistinct(words);
  Require(test::AllWords(*dictionary) == expected, "the dump is the distinct words in byte order");
  Require(stats.words == expected.size(), "the summary counts the distinct words");
  for (const std::string& word : expected) {
    Require(WordExists(*dictionary, word, CaseMode::kExactCase), "every word built is found");
  }
}

void CheckCodePageWords(std::string_view text) {
  std::vector<std::string> valid;
  bool anyInvalid = false;
  for (std::string& line : Lines(text)) {
    if (Buildable(line)) {
      valid.push_back(std::move(line));
    } else {
      anyInvalid = true;
    }
  }
  CheckRoundTrip(valid);
  if (!anyInvalid) return;
  std::vector<std::uint32_t> image;
  BuildStats stats;
  Error error;
  Require(!BuildDictionaryImage(Lines(text), &image, &stats, &error) &&
              error.code == ErrorCode::kInvalidWord && !error.message.empty(),
          "an invalid word fails the build with a reason");
}

void CheckWordListFile(std::string_view text) {
  WordListOptions options;
  options.skipInvalid = true;
  ListedWords listed;
  std::size_t skipped = 0;
  Error error;
  Require(ReadWordList(text, "fuzz", options, &listed, &skipped, &error),
          "a word list read with skipInvalid never fails");
  const CodePage* codePage = ChooseCodePage(listed, options, &error);
  Require(codePage != nullptr, "with skipInvalid some code page is chosen");
  CheckRoundTrip(WordsInCodePage(std::move(listed), *codePage, &skipped), *codePage);
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    velk::fuzz::CheckWordListFile(text);
  } else {
    velk::fuzz::CheckCodePageWords(text);
  }
  return 0;
}
