/*
 * Copies every word out of its string_view into an owned string, through a CallbackSink whose
 * callback returns true each time.
 */
#include "tests/support/all_words.h"

#include <string_view>

#include "velk/search.h"

namespace velk::test {

std::vector<std::string> AllWords(const Dictionary& dictionary) {
  std::vector<std::string> words;
  CallbackSink sink([&words](std::string_view word, int) {
    words.emplace_back(word);
    return true;
  });
  ForEachWord(dictionary, sink);
  return words;
}

}  // namespace velk::test
