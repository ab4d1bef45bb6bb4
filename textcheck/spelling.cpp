#include "velk/spelling.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>

#include <algorithm>

#include "builder/dictionary_builder.h"
#include "cli_support/cli_support.h"
#include "cli_support/line_reader.h"
#include "cli_support/query.h"
#include "platform/file_write.h"

namespace velk::cli {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// The first hyphen (U+002D or U+2010) of text from start, and its length in *length; npos
// when there is none.
std::size_t NextHyphen(std::string_view text, std::size_t start, std::size_t* length) {
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] == '-') {
      *length = 1;
      return i;
    }
    if (text.substr(i, 3) == "\u2010") {
      *length = 3;
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string NormalizedNfc(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  const icu::StringPiece piece(utf8.data(), static_cast<int32_t>(utf8.size()));
  if (U_FAILURE(status) || nfc->isNormalizedUTF8(piece, status)) return std::string(utf8);
  std::string normalized;
  icu::StringByteSink<std::string> sink(&normalized);
  nfc->normalizeUTF8(0, piece, sink, nullptr, status);
  return U_SUCCESS(status) ? normalized : std::string(utf8);
}

bool PersonalWords::Read(const std::string& path, bool missingIsEmpty, std::string* error) {
  LineReader reader = LineReader::Open(path);
  if (missingIsEmpty && reader.missing()) return true;
  std::string_view line;
  while (reader.Next(&line)) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::string problem = TextProblem("word", line); !problem.empty()) {
      Trouble(reader.name() + ":" + std::to_string(reader.lineNumber()) + ": " + problem +
              "; skipped");
    } else if (!line.empty()) {
      Add(line, false);
    }
  }
  *error = reader.error();
  return error->empty();
}

void PersonalWords::Add(std::string_view word, bool forSession) {
  (forSession ? session_ : saved_).insert(NormalizedNfc(word));
  stale_ = true;
}

bool PersonalWords::Save(const std::string& path, std::string* error) const {
  std::string text;
  for (const std::string& word : saved_) text.append(word).push_back('\n');
  return WriteFileAtomically(path, text.data(), text.size(), error);
}

void PersonalWords::Rebuild() const {
  stale_ = false;
  std::vector<std::string> words;
  outsidePage_.clear();
  for (const auto* list : {&saved_, &session_}) {
    for (const std::string& word : *list) {
      bool lossless = true;
      std::string bytes = page_->FromUtf8(word, &lossless);
      if (!lossless || bytes.size() > static_cast<std::size_t>(kMaxWordBytes) ||
          bytes.find('\0') != std::string::npos) {
        outsidePage_.insert(word);
      } else {
        words.push_back(std::move(bytes));
      }
    }
  }
  dictionary_ = Dictionary();
  image_.clear();
  if (words.empty()) return;
  BuildStats stats;
  Error error;
  if (!BuildDictionaryImage(std::move(words), &image_, &stats, &error, *page_)) return;
  if (auto built = Dictionary::Attach(image_.data(), image_.size() * sizeof image_[0], &error)) {
    dictionary_ = std::move(*built);
  }
}

bool PersonalWords::Holds(std::string_view utf8, CaseMode rule) const {
  if (saved_.empty() && session_.empty()) return false;
  if (stale_) Rebuild();
  if (outsidePage_.count(std::string(utf8)) != 0) return true;
  return WordExists(dictionary_, page_->FromUtf8(utf8), rule);
}

Speller::Speller(const Dictionary& dictionary, CaseMode rule, const PersonalWords& personal)
    : dictionary_(dictionary), rule_(rule), personal_(personal) {
  for (unsigned char c = 0; c < 0x80; ++c) {
    asciiAsIs_ = asciiAsIs_ && dictionary.codePage().ToUnicode(c) == c;
  }
}

bool Speller::KnownAsIs(std::string_view utf8) const {
  return WordExists(dictionary_, dictionary_.codePage().FromUtf8(utf8), rule_) ||
         personal_.Holds(utf8, rule_);
}

bool Speller::Known(std::string_view utf8) const {
  if (IsAscii(utf8)) {
    // Most words of most text: their UTF-8 is their code-page bytes, with nothing to convert.
    if (asciiAsIs_ && WordExists(dictionary_, utf8, rule_)) return true;
    return KnownAsIs(utf8);
  }
  std::string word = NormalizedNfc(utf8);
  if (KnownAsIs(word)) return true;
  // Typographic apostrophes as the plain one that word lists use.
  bool changed = false;
  for (const std::string_view apostrophe : {"\u2019", "\u02BC"}) {
    for (std::size_t at; (at = word.find(apostrophe)) != std::string::npos;) {
      word.replace(at, apostrophe.size(), 1, '\'');
      changed = true;
    }
  }
  return changed && KnownAsIs(word);
}

void Speller::UnknownParts(const TextWord& word, std::vector<TextWord>* unknown) const {
  unknown->clear();
  if (Known(word.text)) return;
  const std::string_view text = word.text;
  std::size_t length = 0;
  if (NextHyphen(text, 0, &length) == std::string_view::npos) {
    unknown->push_back(word);
    return;
  }
  std::size_t offset = word.offset, column = word.column;
  for (std::size_t start = 0;;) {
    const std::size_t hyphen = NextHyphen(text, start, &length);
    const std::string_view part =
        text.substr(start, hyphen == std::string_view::npos ? hyphen : hyphen - start);
    if (!Known(part)) unknown->push_back({part, offset, column});
    if (hyphen == std::string_view::npos) return;
    const std::string_view passed = text.substr(start, hyphen + length - start);
    offset += CharacterCount(passed);
    column = ColumnAfter(passed, column);
    start = hyphen + length;
  }
}

}  // namespace velk::cli
