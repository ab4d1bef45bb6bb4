// Reading word lists: one word per line, in UTF-8 or any other encoding iconv knows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "velk/code_page.h"
#include "velk/error.h"

namespace velk {

struct WordListOptions {
  std::string inputEncoding = "UTF-8";  // any name iconv knows, in any letter case
  const CodePage* codePage = nullptr;   // the dictionary's; nullptr: see ChooseCodePage
  bool skipInvalid = false;             // skip and count the words a dictionary cannot hold
  double skipLimit = 0.01;              // the largest share of the words skipInvalid may skip
  std::string languageTag;              // BCP 47, of the words; empty for any
};

// Words read from word lists, in UTF-8, each with the list and line it came from.
struct ListedWords {
  std::vector<std::string> words;  // 1-255 characters, no NUL or U+001A; any order
  std::vector<std::uint32_t> lines;
  std::vector<std::pair<std::size_t, std::string>> lists;  // (first word, list name)

  // "NAME:LINE" of words[i].
  std::string Where(std::size_t i) const;
};

// Whether word lists can be read in the encoding called name.
bool KnownInputEncoding(const std::string& name);

// Whether the lines of a list in this encoding end with byte 0x0A and nowhere else, as in
// UTF-8 and every encoding that keeps ASCII, so that the list can be read a piece at a time,
// split after any 0x0A. Not so in UTF-16 or UTF-32.
bool SplitsAtLineFeeds(const std::string& encoding);

// Appends the words of text, the contents of the word list called name, to *words. A trailing
// CR is dropped, empty lines are skipped, and so is a byte order mark at the start of UTF-8
// text. Other encodings than UTF-8 go through iconv, which refuses the bytes an encoding leaves
// undefined (0x81 in CP1252). A line that is not text of the encoding, that holds a NUL or U+001A
// (the character of byte 0x1A, which stands for characters a code page lacks), or that is longer
// than 255 characters is invalid: returns false with "NAME:LINE: REASON" in *error, having
// appended the words before it (kInvalidText for text not of the encoding, kInvalidWord for
// the rest, kUnknownEncoding when iconv lacks the encoding); with skipInvalid such lines add
// one to *skipped instead. A list read in pieces (split after a 0x0A, in an encoding that
// SplitsAtLineFeeds) gives each piece after the first with the number of lines before it,
// for the line numbers.
bool ReadWordList(std::string_view text, const std::string& name, const WordListOptions& options,
                  ListedWords* words, std::size_t* skipped, Error* error,
                  std::uint32_t linesBefore = 0);

}  // namespace velk
