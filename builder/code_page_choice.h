// Choosing the code page of a dictionary, and putting its words in it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "builder/word_list.h"
#include "velk/code_page.h"
#include "velk/error.h"

namespace velk {

// The code page of a dictionary of words: options.codePage when given, else the first of
// CodePage::Supported() that holds every word and whose letter cases suit the language (so
// that every list Windows-1252 holds stays in it). With skipInvalid, when none does, the first
// of those that skips no more than options.skipLimit of them. Else the first that holds every
// word, else UTF-8, which holds them all. When a given code page cannot hold a word (and
// skipInvalid is not set), returns nullptr with kInvalidWord and the first such word's list,
// line and character in *error ("list.txt:3: Ł (U+0141) is not in the code page
// WINDOWS-1252").
const CodePage* ChooseCodePage(const ListedWords& words, const WordListOptions& options,
                               Error* error);

// Whether the letter cases of codePage suit the language of languageTag (BCP 47; empty for
// any): a page that pairs I with dotless ı suits only Turkish, Azerbaijani and Crimean Tatar.
bool CodePageFitsLanguage(const CodePage& codePage, std::string_view languageTag);

// The characters of the words, beyond ASCII, that codePage lacks, in code point order.
std::u32string LettersNotHeld(const ListedWords& words, const CodePage& codePage);

// Why skipping skipped of total words (or forms) is refused: more than the share limit
// (0.01 for 1%) of them, with the first of the letters codePage lacks; empty when within it.
std::string SkippedTooMany(std::size_t skipped, std::size_t total, double limit,
                           const CodePage& codePage, std::u32string_view lettersNotHeld);

// The words as bytes of codePage, in the same order; the ones it cannot hold (and in UTF-8
// those of more than 255 bytes) are left out and add one each to *skipped.
std::vector<std::string> WordsInCodePage(ListedWords words, const CodePage& codePage,
                                         std::size_t* skipped);

}  // namespace velk
