// Reading a word list: one word a line, in UTF-8 or already in the code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

enum class WordListEncoding { kUtf8, kCodePage };

struct WordListOptions {
  WordListEncoding encoding = WordListEncoding::kUtf8;
  bool skipInvalid = false;  // skip and count the words a dictionary cannot hold
};

// Appends the words of text, the contents of the word list called name, to *words as
// code-page bytes. A trailing CR is dropped, empty lines are skipped, and so is a UTF-8 byte
// order mark at the start. A word that the code page cannot hold, that holds a NUL or byte
// 0x1A (which stands for characters the code page lacks), or that is longer than 255 bytes
// is invalid: returns false with "NAME:LINE: REASON" in *error, having appended the words
// before it; with skipInvalid such words add one to *skipped instead.
bool ReadWordList(std::string_view text, const std::string& name, const WordListOptions& options,
                  std::vector<std::string>* words, std::size_t* skipped, std::string* error);

}  // namespace velk
