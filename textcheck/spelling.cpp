#include "velk/spelling.h"

#include <algorithm>
#include <memory>

#include "platform/unicode_library.h"
#include "textcheck/ascii.h"

namespace velk::cli {
namespace {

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

// Text in Unicode's normal form C.
std::string NormalizedNfc(const UnicodeLibrary& unicode, std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  const std::optional<std::u16string> text = unicode.Utf16Of(utf8);
  if (!text) return std::string(utf8);
  const std::optional<std::u16string> composed = unicode.ComposedNfc(*text);
  if (!composed) return std::string(utf8);
  return unicode.Utf8Of(*composed).value_or(std::string(utf8));
}

// word as word lists write it: typographic apostrophes (U+2019, U+02BC) as the plain one, and
// without format characters (a soft hyphen, a word joiner, a zero-width joiner).
std::string Plain(const UnicodeLibrary& unicode, std::string_view word) {
  std::string plain;
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t start = i;
    const char32_t c = DecodeUtf8(word, i);
    if (c == U'\u2019' || c == U'\u02BC') {
      plain.push_back('\'');
    } else if (c == kMalformedUtf8 || unicode.charType(static_cast<UChar32>(c)) != U_FORMAT_CHAR) {
      plain.append(word.substr(start, i - start));
    }
  }
  return plain;
}

}  // namespace

std::string NormalizedNfc(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return NormalizedNfc(UnicodeLibrary(), utf8);
}

Speller::Speller(const Dictionary& dictionary, CaseMode rule, const PersonalWords& personal)
    : unicode_(std::make_shared<const UnicodeLibrary>()),
      dictionary_(dictionary),
      rule_(rule),
      personal_(personal),
      elisions_(dictionary) {
  for (unsigned char c = 0; c < 0x80; ++c) {
    asciiAsIs_ = asciiAsIs_ && dictionary.codePage().ToUnicode(c) == c;
  }
}

bool Speller::KnownAsIs(std::string_view utf8) const {
  return WordExists(dictionary_, dictionary_.codePage().FromUtf8(utf8), rule_) ||
         personal_.Holds(utf8, rule_);
}

bool Speller::Known(std::string_view utf8) const {
  if (KnownWhole(utf8)) return true;
  const std::size_t elided = elisions_.PrefixOf(utf8);
  return elided != 0 && Known(utf8.substr(elided));
}

bool Speller::KnownWhole(std::string_view utf8) const {
  if (IsAscii(utf8)) {
    // Most words of most text: their UTF-8 is their code-page bytes, with nothing to convert.
    if (asciiAsIs_ && WordExists(dictionary_, utf8, rule_)) return true;
    return KnownAsIs(utf8);
  }
  const std::string word = NormalizedNfc(*unicode_, utf8);
  if (KnownAsIs(word)) return true;
  const std::string plain = Plain(*unicode_, word);
  return plain != word && KnownAsIs(plain);
}

std::string Speller::Normalized(std::string_view utf8) const {
  return NormalizedNfc(*unicode_, utf8);
}

void Speller::UnknownParts(const TextWord& word, std::vector<TextWord>* unknown) const {
  unknown->clear();
  if (Known(word.text) || (!word.abbreviation.empty() && KnownWhole(word.abbreviation))) return;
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
    if (!Known(part)) unknown->push_back({part, offset, column, {}});
    if (hyphen == std::string_view::npos) return;
    const std::string_view passed = text.substr(start, hyphen + length - start);
    offset += CharacterCount(passed);
    column = ColumnAfter(passed, column);
    start = hyphen + length;
  }
}

}  // namespace velk::cli
