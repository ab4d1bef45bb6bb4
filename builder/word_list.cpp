#include "builder/word_list.h"

#include <algorithm>
#include <cstdio>

#include "builder/dictionary_builder.h"
#include "velk/code_page.h"

namespace velk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// Why a UTF-8 line that did not convert losslessly cannot be a word.
std::string Utf8Problem(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t start = i;
    const char32_t u = DecodeUtf8(line, i);
    if (u == kMalformedUtf8) {
      return "not valid UTF-8 (byte 0x" + Hex(static_cast<unsigned char>(line[start]), 2) +
             " at offset " + std::to_string(start) + ")";
    }
    if (CodePage::Windows1252().FromUnicode(u) == kSubstituteByte && u != kSubstituteByte) {
      std::string problem(line.substr(start, i - start));
      problem += " (U+" + Hex(u, 4) + ") is not in the code page Windows-1252";
      return problem;
    }
  }
  return "not valid UTF-8";
}

// The code-page bytes of one line in *word, or why the line cannot be a word. NUL and 0x1A
// are ASCII, so the line holds them exactly when its code-page form does.
std::string ConvertLine(std::string_view line, WordListEncoding encoding, std::string* word) {
  unsigned char any = 0;
  bool control = false;
  for (const char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    any |= c;
    control |= c == 0 || c == kSubstituteByte;
  }
  if (control) {
    return line.find('\0') != std::string_view::npos
               ? "holds a NUL byte"
               : "holds byte 0x1A, which stands for characters the code page lacks";
  }
  // ASCII is the same in UTF-8 and in the code page.
  if (encoding == WordListEncoding::kUtf8 && any >= 0x80) {
    bool lossless = false;
    *word = CodePage::Windows1252().FromUtf8(line, &lossless);
    if (!lossless) return Utf8Problem(line);
  } else {
    word->assign(line);
  }
  if (word->size() > kMaxWordBytes) {
    return "word of " + std::to_string(word->size()) + " bytes; a word holds at most " +
           std::to_string(kMaxWordBytes);
  }
  return {};
}

}  // namespace

bool ReadWordList(std::string_view text, const std::string& name, const WordListOptions& options,
                  std::vector<std::string>* words, std::size_t* skipped, std::string* error) {
  if (options.encoding == WordListEncoding::kUtf8 && text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  words->reserve(words->size() + std::count(text.begin(), text.end(), '\n') + 1);
  std::size_t lineNumber = 0;
  std::string word;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const std::string problem = ConvertLine(line, options.encoding, &word);
    if (problem.empty()) {
      words->push_back(std::move(word));
    } else if (options.skipInvalid) {
      ++*skipped;
    } else {
      *error = name + ":" + std::to_string(lineNumber) + ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace velk
