#include "velk/text_words.h"

#include <string.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>

#include "velk/code_page.h"

namespace velk::cli {
namespace {

constexpr std::size_t kTabStop = 8;

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where a URL or an address ends: at a blank, a quote or an angle bracket, as they stand
// around one in text.
std::size_t AddressEnd(std::string_view text, std::size_t i) {
  while (i < text.size() &&
         std::string_view(" \t\r\n\f\v<>\"'`").find(text[i]) == std::string_view::npos) {
    ++i;
  }
  return i;
}

struct Span {
  std::size_t begin, end;
};

// Where needle first stands in text from from on; npos when nowhere. glibc's memmem, which
// skips ahead, unlike a search that stops at each occurrence of the needle's first letter.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const void* at = memmem(text.data() + from, text.size() - from, needle.data(), needle.size());
  return at == nullptr ? std::string_view::npos
                       : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

// The URLs (scheme://..., www....) and e-mail addresses of text, in order, possibly
// overlapping.
std::vector<Span> AddressSpans(std::string_view text) {
  std::vector<Span> spans;
  for (std::size_t at = Find(text, "://", 0); at != std::string_view::npos;
       at = Find(text, "://", at + 3)) {
    std::size_t begin = at;
    while (begin > 0 && (IsAsciiAlnum(text[begin - 1]) || text[begin - 1] == '+' ||
                         text[begin - 1] == '-' || text[begin - 1] == '.')) {
      --begin;
    }
    if (begin < at) spans.push_back({begin, AddressEnd(text, at)});
  }
  for (std::size_t at = Find(text, "www.", 0); at != std::string_view::npos;
       at = Find(text, "www.", at + 4)) {
    if (at == 0 || !IsAsciiAlnum(text[at - 1])) spans.push_back({at, AddressEnd(text, at)});
  }
  for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
    std::size_t begin = at;
    while (begin > 0 &&
           (IsAsciiAlnum(text[begin - 1]) ||
            std::string_view("._%+-").find(text[begin - 1]) != std::string_view::npos)) {
      --begin;
    }
    if (begin < at && at + 1 < text.size() && IsAsciiAlnum(text[at + 1])) {
      constexpr std::string_view kMailto = "mailto:";
      if (begin >= kMailto.size() &&
          text.substr(begin - kMailto.size(), kMailto.size()) == kMailto) {
        begin -= kMailto.size();
      }
      spans.push_back({begin, AddressEnd(text, at)});
    }
  }
  std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.begin < b.begin; });
  return spans;
}

// Whether text is a host or file name such as gnu.org or config.txt: small ASCII letters,
// digits and hyphens in parts joined by full stops, the last part of two letters or more.
// Such a token is no word, and its parts are none either.
bool IsDottedName(std::string_view text) {
  const std::size_t lastDot = text.rfind('.');
  if (lastDot == std::string_view::npos) return false;
  if (lastDot == std::string_view::npos || text.size() - lastDot - 1 < 2) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

// Where the next full stop of text is at or after i, and its length in *length: the
// characters that end a word in the middle of a token, which Unicode's boundaries keep
// between letters (e.g, ls.c). npos when there is none.
std::size_t NextFullStop(std::string_view text, std::size_t i, std::size_t* length) {
  static constexpr std::string_view kStops[] = {"\u2024", "\uFE52", "\uFF0E"};
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      *length = 1;
      return i;
    }
    if (c != '\xE2' && c != '\xEF') continue;
    for (std::string_view stop : kStops) {
      if (text.substr(i, stop.size()) == stop) {
        *length = stop.size();
        return i;
      }
    }
  }
  return std::string_view::npos;
}

bool IsHyphen(std::string_view token) { return token == "-" || token == "\u2010"; }

int DisplayWidth(char32_t c) {
  if (c == kMalformedUtf8) return 1;
  const auto type = static_cast<UCharCategory>(u_charType(static_cast<UChar32>(c)));
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR) return 0;
  const int hangul = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_HANGUL_SYLLABLE_TYPE);
  if (hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO) return 0;
  const int width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// Counts characters and columns through a piece of text, front to back.
struct Cursor {
  std::size_t at;  // byte
  std::size_t offset;
  std::size_t column;

  void MoveTo(std::string_view text, std::size_t to) {
    while (at < to) {
      const unsigned char b = static_cast<unsigned char>(text[at]);
      ++offset;
      if (b < 0x80) {
        ++at;
        column = b == '\t' ? (column - 1) / kTabStop * kTabStop + kTabStop + 1 : column + 1;
      } else {
        column += DisplayWidth(DecodeUtf8(text, at));
      }
    }
  }
};

}  // namespace

std::size_t ColumnAfter(std::string_view text, std::size_t column) {
  Cursor cursor{0, 0, column};
  cursor.MoveTo(text, text.size());
  return cursor.column;
}

std::size_t CharacterCount(std::string_view text) {
  Cursor cursor{0, 0, 1};
  cursor.MoveTo(text, text.size());
  return cursor.offset;
}

struct TextWords::Iterator {
  std::unique_ptr<icu::BreakIterator> words;
  UText* text = nullptr;
  ~Iterator() { utext_close(text); }
};

TextWords::TextWords(bool places) : iterator_(std::make_unique<Iterator>()), places_(places) {
  UErrorCode status = U_ZERO_ERROR;
  iterator_->words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
  // ICU's data is part of libicudata: without it nothing here could work at all.
  if (U_FAILURE(status) || !iterator_->words) std::abort();
}

TextWords::~TextWords() = default;

void TextWords::StartLine() {
  offset_ = 0;
  column_ = 1;
}

void TextWords::Split(std::string_view piece, std::vector<TextWord>* words) {
  words->clear();
  const std::vector<Span> addresses = AddressSpans(piece);
  std::size_t nextAddress = 0;
  Cursor cursor{0, offset_, column_};
  auto emit = [&](std::size_t begin, std::size_t end) {
    while (nextAddress < addresses.size() && addresses[nextAddress].end <= begin) ++nextAddress;
    for (std::size_t i = nextAddress; i < addresses.size() && addresses[i].begin < end; ++i) {
      if (addresses[i].end > begin) return;  // part of a URL or an address
    }
    if (places_) cursor.MoveTo(piece, begin);
    words->push_back({piece.substr(begin, end - begin), cursor.offset, cursor.column});
  };
  // A word of tokens joined by hyphens, from begin to end; skipped whole when a token of
  // it is a name or a number.
  std::size_t begin = 0, end = 0;
  bool open = false, holdsName = false, afterHyphen = false;
  std::size_t hyphenEnd = 0;
  auto flush = [&]() {
    if (!open || holdsName) {
      open = false;
      return;
    }
    open = false;
    const std::string_view text = piece.substr(begin, end - begin);
    if (IsDottedName(text)) return;
    std::size_t start = 0, length = 0;
    for (std::size_t stop; (stop = NextFullStop(text, start, &length)) != std::string_view::npos;
         start = stop + length) {
      if (stop > start) emit(begin + start, begin + stop);
    }
    if (start < text.size()) emit(begin + start, end);
  };

  UErrorCode status = U_ZERO_ERROR;
  iterator_->text =
      utext_openUTF8(iterator_->text, piece.data(), static_cast<int64_t>(piece.size()), &status);
  icu::BreakIterator& iterator = *iterator_->words;
  iterator.setText(iterator_->text, status);
  for (std::int32_t from = iterator.first(), to = iterator.next(); to != icu::BreakIterator::DONE;
       from = to, to = iterator.next()) {
    const int rule = iterator.getRuleStatus();
    const std::string_view token = piece.substr(from, to - from);
    if (rule >= UBRK_WORD_NUMBER) {
      const bool name =
          rule < UBRK_WORD_LETTER || token.find_first_of("0123456789_@") != std::string_view::npos;
      if (open && afterHyphen && hyphenEnd == static_cast<std::size_t>(from)) {
        end = to;
        holdsName = holdsName || name;
      } else {
        flush();
        open = true;
        begin = from;
        end = to;
        holdsName = name;
      }
      afterHyphen = false;
    } else if (IsHyphen(token) && open && !afterHyphen && end == static_cast<std::size_t>(from)) {
      afterHyphen = true;
      hyphenEnd = to;
    } else {
      flush();
      afterHyphen = false;
    }
  }
  flush();
  if (places_) cursor.MoveTo(piece, piece.size());
  offset_ = cursor.offset;
  column_ = cursor.column;
}

}  // namespace velk::cli
