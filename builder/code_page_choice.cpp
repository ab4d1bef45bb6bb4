#include "builder/code_page_choice.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/error_report.h"
#include "velk/dictionary.h"

namespace velk {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Each character beyond ASCII (which every code page holds) and the first word it is in.
std::unordered_map<char32_t, std::size_t> FirstWordOfEachCharacter(const ListedWords& words) {
  std::unordered_map<char32_t, std::size_t> first;
  for (std::size_t w = 0; w < words.words.size(); ++w) {
    const std::string& word = words.words[w];
    for (std::size_t i = 0; i < word.size();) {
      if (static_cast<unsigned char>(word[i]) < 0x80) {
        ++i;
        continue;
      }
      first.try_emplace(DecodeUtf8(word, i), w);
    }
  }
  return first;
}

// The first word that codePage cannot hold (kNone when it holds all), and its character.
std::size_t FirstWordNotHeld(const std::unordered_map<char32_t, std::size_t>& first,
                             const CodePage& codePage, char32_t* character) {
  std::size_t word = kNone;
  for (const auto& [u, w] : first) {
    if (!codePage.Holds(u) && (w < word || (w == word && u < *character))) {
      word = w;
      *character = u;
    }
  }
  return word;
}

std::string Describe(char32_t u) {
  std::string text;
  AppendUtf8(u, text);
  char code[16];
  std::snprintf(code, sizeof code, " (U+%04X)", static_cast<unsigned>(u));
  return text + code;
}

std::size_t WordsHeld(const ListedWords& words, const CodePage& codePage) {
  return std::ranges::count_if(words.words, [&codePage](const std::string& word) {
    bool lossless = false;
    codePage.FromUtf8(word, &lossless);
    return lossless;
  });
}

// Fails with the first word of more than 255 bytes, which UTF-8 cannot hold, unless there is
// none or they are to be skipped; else returns UTF-8.
const CodePage* Utf8Unless255Bytes(const ListedWords& words, const WordListOptions& options,
                                   Error* error) {
  const auto tooLong = std::ranges::find_if(words.words, [](const std::string& word) {
    return word.size() > static_cast<std::size_t>(kMaxWordBytes);
  });
  if (tooLong == words.words.end() || options.skipInvalid) return &CodePage::Utf8();
  Fail(ErrorCode::kInvalidWord,
       words.Where(static_cast<std::size_t>(tooLong - words.words.begin())) +
           ": the word is longer than 255 bytes in UTF-8",
       error);
  return nullptr;
}

}  // namespace

bool CodePageFitsLanguage(const CodePage& codePage, std::string_view languageTag) {
  return &codePage.ForLanguage(languageTag) == &codePage;
}

std::u32string LettersNotHeld(const ListedWords& words, const CodePage& codePage) {
  std::u32string letters;
  for (const auto& [u, w] : FirstWordOfEachCharacter(words)) {
    if (!codePage.Holds(u)) letters.push_back(u);
  }
  std::ranges::sort(letters);
  return letters;
}

std::string SkippedTooMany(std::size_t skipped, std::size_t total, double limit,
                           const CodePage& codePage, std::u32string_view lettersNotHeld) {
  if (static_cast<double>(skipped) <= limit * static_cast<double>(total)) return {};
  char share[64];
  std::snprintf(share, sizeof share, "%zu of %zu (%.2f%%)", skipped, total,
                100.0 * static_cast<double>(skipped) / static_cast<double>(total));
  char allowed[32];
  std::snprintf(allowed, sizeof allowed, "%g%%", 100 * limit);
  std::string why = std::string("--skip-invalid would skip ") + share + ", more than " + allowed;
  if (!lettersNotHeld.empty()) {
    constexpr std::size_t kNamed = 8;
    why += "; the code page " + std::string(codePage.name()) + " lacks";
    for (std::size_t i = 0; i < lettersNotHeld.size() && i < kNamed; ++i) {
      why += (i == 0 ? " " : ", ") + Describe(lettersNotHeld[i]);
    }
    if (lettersNotHeld.size() > kNamed) {
      why += " and " + std::to_string(lettersNotHeld.size() - kNamed) + " more";
    }
  }
  return why + "; --skip-invalid=PERCENT allows a larger share";
}

const CodePage* ChooseCodePage(const ListedWords& words, const WordListOptions& options,
                               Error* error) {
  const auto first = FirstWordOfEachCharacter(words);
  char32_t character = 0;
  if (options.codePage != nullptr && options.codePage->isUtf8()) {
    return Utf8Unless255Bytes(words, options, error);
  }
  if (options.codePage != nullptr) {
    const std::size_t word = FirstWordNotHeld(first, *options.codePage, &character);
    if (word == kNone || options.skipInvalid) return options.codePage;
    Fail(ErrorCode::kInvalidWord,
         words.Where(word) + ": " + Describe(character) + " is not in the code page " +
             std::string(options.codePage->name()),
         error);
    return nullptr;
  }
  const std::span<const CodePage> pages = CodePage::Supported();
  const auto holdsAll = [&](const CodePage& codePage) {
    return FirstWordNotHeld(first, codePage, &character) == kNone;
  };
  const auto fits = [&](const CodePage& codePage) {
    return CodePageFitsLanguage(codePage, options.languageTag);
  };
  for (const CodePage& codePage : pages) {
    if (fits(codePage) && holdsAll(codePage)) return &codePage;
  }
  if (options.skipInvalid) {
    // The first whose letter cases suit the language and that skips no more than the limit
    // allows: skipping keeps a list in the 8-bit page of its language.
    const auto total = static_cast<double>(words.words.size());
    for (const CodePage& codePage : pages) {
      const std::size_t held = WordsHeld(words, codePage);
      if (fits(codePage) && total - static_cast<double>(held) <= options.skipLimit * total) {
        return &codePage;
      }
    }
  }
  for (const CodePage& codePage : pages) {
    if (holdsAll(codePage)) return &codePage;
  }
  // No 8-bit page holds every word: UTF-8 holds every character a word list can have.
  return Utf8Unless255Bytes(words, options, error);
}

std::vector<std::string> WordsInCodePage(ListedWords words, const CodePage& codePage,
                                         std::size_t* skipped) {
  std::vector<std::string> bytes;
  bytes.reserve(words.words.size());
  for (std::string& word : words.words) {
    bool lossless = false;
    std::string converted = codePage.FromUtf8(word, &lossless);
    std::string().swap(word);  // the UTF-8 is not needed any more
    if (lossless && converted.size() <= static_cast<std::size_t>(kMaxWordBytes)) {
      bytes.push_back(std::move(converted));
    } else {
      ++*skipped;
    }
  }
  return bytes;
}

}  // namespace velk
