#include "builder/word_list.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "builder/dictionary_builder.h"
#include "engine/error_report.h"
#include "platform/text_conversion.h"
#include "platform/utf8_check.h"

namespace velk {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Hex(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

std::string Upper(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
  return upper;
}

bool IsUtf8(const std::string& encoding) {
  const std::string name = Upper(encoding);
  return name == "UTF-8" || name == "UTF8";
}

// Why a UTF-8 line cannot be a word, or kNone when it can be one.
Error LineProblem(std::string_view line) {
  if (std::string problem = Utf8Problem(line); !problem.empty()) {
    return {ErrorCode::kInvalidText, std::move(problem)};
  }
  std::size_t characters = 0;
  for (std::size_t i = 0; i < line.size(); ++characters) {
    const char32_t u = DecodeUtf8(line, i);
    if (u == 0) return {ErrorCode::kInvalidWord, "holds a NUL byte"};
    if (u == kSubstituteByte) {
      return {ErrorCode::kInvalidWord,
              "holds byte 0x1A, which stands for characters the code page lacks"};
    }
  }
  // One byte per character in every code page.
  if (characters > kMaxWordBytes) {
    return {ErrorCode::kInvalidWord, "word of " + std::to_string(characters) +
                                         " bytes; a word holds at most " +
                                         std::to_string(kMaxWordBytes)};
  }
  return {};
}

// Text in another encoding as UTF-8, for the lines to be read from. A byte sequence that is
// not a character of the encoding ends the conversion with *error naming its line, or with
// skipInvalid empties its line (kept, so that the lines after keep their numbers) and counts
// it in *skipped. Skipping resumes after the next byte 0x0A, the next line in every encoding
// that keeps ASCII.
bool ConvertText(std::string_view text, const std::string& name, const WordListOptions& options,
                 std::uint32_t linesBefore, std::string* utf8, std::size_t* skipped, Error* error) {
  std::optional<TextConversion> conversion = TextConversion::Open(options.inputEncoding, "UTF-8");
  if (!conversion) {
    return Fail(ErrorCode::kUnknownEncoding, "unknown input encoding " + options.inputEncoding,
                error);
  }
  while (!text.empty()) {
    std::size_t converted = 0;
    const auto result = conversion->Convert(text, utf8, &converted);
    if (result == TextConversion::Result::kDone) break;
    if (!options.skipInvalid) {
      const auto line = linesBefore + std::count(utf8->begin(), utf8->end(), '\n') + 1;
      const std::size_t lineStart = text.substr(0, converted).rfind('\n') + 1;  // npos + 1 = 0
      return Fail(ErrorCode::kInvalidText,
                  name + ":" + std::to_string(line) + ": not valid " + options.inputEncoding +
                      (result == TextConversion::Result::kCutShort
                           ? " (cut short at the end)"
                           : " (byte 0x" + Hex(static_cast<unsigned char>(text[converted])) +
                                 " at offset " + std::to_string(converted - lineStart) + ")"),
                  error);
    }
    ++*skipped;
    const std::size_t lineStart = utf8->rfind('\n');
    utf8->resize(lineStart == std::string::npos ? 0 : lineStart + 1);
    const std::size_t next = text.find('\n', converted);
    if (next == std::string_view::npos) break;
    utf8->push_back('\n');
    text.remove_prefix(next + 1);
  }
  return true;
}

}  // namespace

std::string ListedWords::Where(std::size_t i) const {
  const auto list =
      std::upper_bound(lists.begin(), lists.end(), i,
                       [](std::size_t word, const auto& l) { return word < l.first; });
  return std::prev(list)->second + ":" + std::to_string(lines[i]);
}

bool KnownInputEncoding(const std::string& name) {
  return IsUtf8(name) || TextConversion::Open(name, "UTF-8").has_value();
}

bool SplitsAtLineFeeds(const std::string& encoding) {
  if (IsUtf8(encoding)) return true;
  std::optional<TextConversion> conversion = TextConversion::Open("UTF-8", encoding);
  std::string lineEnd;
  std::size_t converted = 0;
  return conversion &&
         conversion->Convert("a\n", &lineEnd, &converted) == TextConversion::Result::kDone &&
         lineEnd == "a\n";
}

bool ReadWordList(std::string_view text, const std::string& name, const WordListOptions& options,
                  ListedWords* words, std::size_t* skipped, Error* error,
                  std::uint32_t linesBefore) {
  std::string converted;
  if (IsUtf8(options.inputEncoding)) {
    if (linesBefore == 0 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
  } else {
    if (!ConvertText(text, name, options, linesBefore, &converted, skipped, error)) return false;
    text = converted;
  }
  if (words->lists.empty() || words->lists.back().second != name || linesBefore == 0) {
    words->lists.emplace_back(words->words.size(), name);
  }
  const std::size_t lines = std::count(text.begin(), text.end(), '\n') + 1;
  words->words.reserve(words->words.size() + lines);
  words->lines.reserve(words->lines.size() + lines);
  std::uint32_t lineNumber = linesBefore;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    Error problem = LineProblem(line);
    if (problem.code == ErrorCode::kNone) {
      words->words.emplace_back(line);
      words->lines.push_back(lineNumber);
    } else if (options.skipInvalid) {
      ++*skipped;
    } else {
      return Fail(problem.code, name + ":" + std::to_string(lineNumber) + ": " + problem.message,
                  error);
    }
  }
  return true;
}

}  // namespace velk
