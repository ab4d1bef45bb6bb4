#include "velk/text_words.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/unicode_library.h"
#include "textcheck/ascii.h"
#include "textcheck/word_boundaries.h"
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

// Where needle first stands in text from from on; npos when nowhere. Its byte at key, one
// that is rare in prose, is looked for first (by memchr, which skips ahead many at a time).
std::size_t Find(std::string_view text, std::string_view needle, std::size_t key,
                 std::size_t from) {
  for (std::size_t at = from + key; at < text.size(); ++at) {
    const void* found = std::memchr(text.data() + at, needle[key], text.size() - at);
    if (found == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (text.substr(at - key, needle.size()) == needle) return at - key;
  }
  return std::string_view::npos;
}

// Where the printf conversion that starts at text[i] (a '%') ends: after its position
// (1$), flags, width, precision, length and conversion letter; i when none starts there.
// The blank and apostrophe flags are left out, as in "50% off" they are prose.
std::size_t ConversionEnd(std::string_view text, std::size_t i) {
  auto digits = [&](std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at;
  };
  std::size_t at = digits(i + 1);
  if (at > i + 1 && (at == text.size() || text[at] != '$')) at = i + 1;
  if (at < text.size() && text[at] == '$') ++at;
  while (at < text.size() && std::string_view("-+#0").find(text[at]) != std::string_view::npos) {
    ++at;
  }
  at = at < text.size() && text[at] == '*' ? at + 1 : digits(at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    at = at < text.size() && text[at] == '*' ? at + 1 : digits(at);
  }
  for (const std::string_view length : {"hh", "ll", "h", "l", "L", "q", "j", "z", "t"}) {
    if (text.substr(at, length.size()) == length) {
      at += length.size();
      break;
    }
  }
  if (at < text.size() &&
      std::string_view("diouxXeEfFgGaAcspnm").find(text[at]) != std::string_view::npos) {
    return at + 1;
  }
  return i;
}

// Where the token around text[i] starts: after the last blank, quote or bracket before it.
std::size_t TokenStart(std::string_view text, std::size_t i) {
  while (i > 0 &&
         std::string_view(" \t\r\n\f\v<>\"'`([{").find(text[i - 1]) == std::string_view::npos) {
    --i;
  }
  return i;
}

// The tokens of text that hold a printf conversion, in order: format strings of programs'
// messages ("cannot open %s", "%d files", "%1$s"), whose letters are no words.
void AddConversionSpans(std::string_view text, std::vector<Span>* spans) {
  for (std::size_t at = text.find('%'); at != std::string_view::npos;) {
    if (text.substr(at, 2) == "%%") {
      at = text.find('%', at + 2);
      continue;
    }
    const std::size_t end = ConversionEnd(text, at);
    if (end > at) spans->push_back({TokenStart(text, at), AddressEnd(text, end)});
    at = text.find('%', std::max(end, at + 1));
  }
}

// The URLs (scheme://..., www....), e-mail addresses and printf conversions of text, in order,
// possibly overlapping.
std::vector<Span> AddressSpans(std::string_view text) {
  std::vector<Span> spans;
  for (std::size_t at = Find(text, "://", 1, 0); at != std::string_view::npos;
       at = Find(text, "://", 1, at + 3)) {
    std::size_t begin = at;
    while (begin > 0 && (IsAsciiAlnum(text[begin - 1]) || text[begin - 1] == '+' ||
                         text[begin - 1] == '-' || text[begin - 1] == '.')) {
      --begin;
    }
    if (begin < at) spans.push_back({begin, AddressEnd(text, at)});
  }
  for (std::size_t at = Find(text, "www.", 3, 0); at != std::string_view::npos;
       at = Find(text, "www.", 3, at + 4)) {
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
  AddConversionSpans(text, &spans);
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

// Whether text may hold a full stop: a '.' or a byte that may lead one of the others
// (U+2024 and U+FE52 start with 0xE2 and 0xEF, U+FF0E with 0xEF).
bool MayHoldFullStop(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return c == '.' || static_cast<unsigned char>(c) >= 0xE2; });
}

// Whether c parts words although Unicode's word boundaries may keep it inside one: every space
// separator (the narrow no-break space U+202F joins letters there, as Mongolian needs, but
// French puts it before ! ? : ; and inside « »), and the direction marks that stand between
// words.
bool PartsWords(const UnicodeLibrary& unicode, char32_t c) {
  const auto code = static_cast<UChar32>(c);
  return c != kMalformedUtf8 && (unicode.charType(code) == U_SPACE_SEPARATOR ||
                                 unicode.intPropertyValue(code, UCHAR_BIDI_CONTROL) != 0);
}

// piece with each character that parts words made blanks of the same length, so that the
// boundaries found in it are places in piece; piece itself when it has none.
std::string_view Blanked(const UnicodeLibrary& unicode, std::string_view piece,
                         std::string* buffer) {
  bool copied = false;
  for (std::size_t i = FirstNonAscii(piece); i < piece.size();
       i += FirstNonAscii(piece.substr(i))) {
    const std::size_t start = i;
    if (!PartsWords(unicode, DecodeUtf8(piece, i))) continue;
    if (!copied) buffer->assign(piece);
    copied = true;
    buffer->replace(start, i - start, i - start, ' ');
  }
  return copied ? std::string_view(*buffer) : piece;
}

bool IsFormat(const UnicodeLibrary& unicode, char32_t c) {
  return c != kMalformedUtf8 && unicode.charType(static_cast<UChar32>(c)) == U_FORMAT_CHAR;
}

// Moves begin and end past the format characters (soft hyphen, word joiner, zero-width
// joiners) at the edges of text[begin, end), which word boundaries keep with the word before.
void TrimFormat(const UnicodeLibrary& unicode, std::string_view text, std::size_t* begin,
                std::size_t* end) {
  // No ASCII character is one: most words need no look at all.
  if (*begin < *end && static_cast<unsigned char>(text[*begin]) < 0x80 &&
      static_cast<unsigned char>(text[*end - 1]) < 0x80) {
    return;
  }
  for (std::size_t next = *begin; *begin < *end && IsFormat(unicode, DecodeUtf8(text, next));) {
    *begin = next;
  }
  while (*begin < *end) {
    std::size_t last = *end - 1;
    while (last > *begin && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
    std::size_t after = last;
    if (!IsFormat(unicode, DecodeUtf8(text, after)) || after != *end) return;
    *end = last;
  }
}

// Whether piece[begin, end) is a single letter after - or % that follows no letter or digit,
// or after a backslash: an option (-h, --x), a date format's field (%y) or an escape (\n of
// a message catalogue's text), no word.
bool IsOptionLetter(std::string_view piece, std::size_t begin, std::size_t end) {
  if (begin == 0) return false;
  const char mark = piece[begin - 1];
  if (mark != '-' && mark != '%' && mark != '\\') return false;
  std::size_t next = begin;
  DecodeUtf8(piece, next);
  if (mark == '\\') return next == end;
  std::size_t before = begin - 1;
  while (before > 0 && piece[before - 1] == '-') --before;
  return next == end && (before == 0 || !IsAsciiAlnum(piece[before - 1]));
}

// Whether token holds a digit, an underscore or an @, which make it a name or an address.
// Every byte is looked at, without a branch each: words are short.
bool HoldsNameMark(std::string_view token) {
  unsigned marks = 0;
  for (const char c : token) {
    const auto b = static_cast<unsigned char>(c);
    marks |= static_cast<unsigned>(static_cast<unsigned>(b - '0') < 10u) |
             static_cast<unsigned>(b == '_') | static_cast<unsigned>(b == '@');
  }
  return marks != 0;
}

bool IsHyphen(std::string_view token) { return token == "-" || token == "\u2010"; }

int DisplayWidth(const UnicodeLibrary& unicode, char32_t c) {
  if (c == kMalformedUtf8) return 1;
  const auto type = static_cast<UCharCategory>(unicode.charType(static_cast<UChar32>(c)));
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR) return 0;
  const int hangul = unicode.intPropertyValue(static_cast<UChar32>(c), UCHAR_HANGUL_SYLLABLE_TYPE);
  if (hangul == U_HST_VOWEL_JAMO || hangul == U_HST_TRAILING_JAMO) return 0;
  const int width = unicode.intPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

// Counts characters and columns through a piece of text, front to back.
struct Cursor {
  const UnicodeLibrary* unicode;  // for the widths of characters beyond ASCII
  std::size_t at;                 // byte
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
        column += DisplayWidth(*unicode, DecodeUtf8(text, at));
      }
    }
  }
};

// The words of one piece, from the tokens of ICU's word boundaries in order: tokens joined
// by hyphens are one word, cut at full stops between letters, and put out unless a token of
// it is a name or a number, or it lies in a URL or an address.
class PieceWords {
 public:
  // cursor: where the piece starts in its line, moved to each word when places are wanted.
  PieceWords(const UnicodeLibrary& unicode, std::string_view piece, Cursor& cursor, bool places,
             std::vector<TextWord>* words)
      : unicode_(unicode),
        piece_(piece),
        addresses_(AddressSpans(piece)),
        cursor_(cursor),
        places_(places),
        words_(words) {}

  // Takes the next token, piece[from, to), with the rule status ICU gave it.
  void Token(std::size_t from, std::size_t to, int rule) {
    const std::string_view token = piece_.substr(from, to - from);
    if (rule >= UBRK_WORD_NUMBER) {
      const bool name = rule < UBRK_WORD_LETTER || HoldsNameMark(token);
      if (open_ && afterHyphen_ && hyphenEnd_ == from) {
        end_ = to;
        holdsName_ = holdsName_ || name;
      } else {
        Flush();
        open_ = true;
        begin_ = from;
        end_ = to;
        holdsName_ = name;
      }
      afterHyphen_ = false;
    } else if (IsHyphen(token) && open_ && !afterHyphen_ && end_ == from) {
      afterHyphen_ = true;
      hyphenEnd_ = to;
    } else {
      Flush();
      afterHyphen_ = false;
    }
  }

  // Puts out the word being gathered, if any.
  void Flush() {
    if (!open_ || holdsName_) {
      open_ = false;
      return;
    }
    open_ = false;
    const std::string_view text = piece_.substr(begin_, end_ - begin_);
    const bool mayStop = MayHoldFullStop(text);
    if ((mayStop && IsDottedName(text)) || IsOptionLetter(piece_, begin_, end_)) return;
    const std::string_view abbreviation =
        end_ < piece_.size() && piece_[end_] == '.' ? piece_.substr(begin_, end_ + 1 - begin_) : "";
    if (!mayStop) {
      Emit(begin_, end_, abbreviation);
      return;
    }
    std::size_t start = 0, length = 0;
    for (std::size_t stop; (stop = NextFullStop(text, start, &length)) != std::string_view::npos;
         start = stop + length) {
      if (stop > start) Emit(begin_ + start, begin_ + stop, abbreviation);
    }
    if (start < text.size()) Emit(begin_ + start, end_, abbreviation);
  }

 private:
  void Emit(std::size_t begin, std::size_t end, std::string_view abbreviation) {
    TrimFormat(unicode_, piece_, &begin, &end);
    if (begin == end) return;
    while (nextAddress_ < addresses_.size() && addresses_[nextAddress_].end <= begin) {
      ++nextAddress_;
    }
    for (std::size_t i = nextAddress_; i < addresses_.size() && addresses_[i].begin < end; ++i) {
      if (addresses_[i].end > begin) return;  // part of a URL or an address
    }
    if (places_) cursor_.MoveTo(piece_, begin);
    words_->push_back(
        {piece_.substr(begin, end - begin), cursor_.offset, cursor_.column, abbreviation});
  }

  const UnicodeLibrary& unicode_;
  std::string_view piece_;
  std::vector<Span> addresses_;  // of URLs and e-mail addresses, in order
  std::size_t nextAddress_ = 0;  // the first that may still hold a word
  Cursor& cursor_;
  bool places_;
  std::vector<TextWord>* words_;
  // The word being gathered: tokens joined by hyphens, from begin_ to end_.
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool open_ = false;         // a word is being gathered
  bool holdsName_ = false;    // a token of it is a name or a number: it is skipped whole
  bool afterHyphen_ = false;  // the last token was a hyphen right after the word
  std::size_t hyphenEnd_ = 0;
};

}  // namespace

std::size_t ColumnAfter(std::string_view text, std::size_t column) {
  const bool ascii = IsAscii(text);
  // Only other characters' widths need ICU.
  const std::optional<UnicodeLibrary> unicode =
      ascii ? std::nullopt : std::optional<UnicodeLibrary>(std::in_place);
  Cursor cursor{unicode ? &*unicode : nullptr, 0, 0, column};
  cursor.MoveTo(text, text.size());
  return cursor.column;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
    } else {
      DecodeUtf8(text, at);
    }
  }
  return count;
}

struct TextWords::Iterator {
  UnicodeLibrary unicode;
  WordBoundaries boundaries{unicode};
  std::vector<WordPiece> pieces;  // of the current piece of text
};

TextWords::TextWords(bool places) : iterator_(std::make_unique<Iterator>()), places_(places) {}

TextWords::~TextWords() = default;

void TextWords::StartLine() {
  offset_ = 0;
  column_ = 1;
}

void TextWords::Split(std::string_view piece, std::vector<TextWord>* words) {
  words->clear();
  const UnicodeLibrary& unicode = iterator_->unicode;
  Cursor cursor{&unicode, 0, offset_, column_};
  PieceWords found(unicode, piece, cursor, places_, words);
  iterator_->boundaries.Split(Blanked(unicode, piece, &blanked_), &iterator_->pieces);
  for (const WordPiece& token : iterator_->pieces) found.Token(token.begin, token.end, token.rule);
  found.Flush();
  if (places_) cursor.MoveTo(piece, piece.size());
  offset_ = cursor.offset;
  column_ = cursor.column;
}

}  // namespace velk::cli
