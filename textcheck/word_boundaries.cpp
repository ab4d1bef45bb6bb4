#include "textcheck/word_boundaries.h"

#include <cstdlib>

#include "textcheck/ascii.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

using Class = WordBoundaries::Class;

// The class of c from its Word_Break property, with ICU's changes: the colon is no MidLetter
// (it parts words in most languages) and @ is a letter. Double_Quote only joins Hebrew
// letters, which are not plain, so it is any other character here.
Class ClassOf(const UnicodeLibrary& unicode, UChar32 c) {
  if (c == ':') return Class::kOther;
  if (c == '@') return Class::kLetter;
  switch (unicode.intPropertyValue(c, UCHAR_WORD_BREAK)) {
    case U_WB_OTHER:
    case U_WB_DOUBLE_QUOTE:
      return Class::kOther;
    case U_WB_ALETTER:
      return Class::kLetter;
    case U_WB_NUMERIC:
      return Class::kNumeric;
    case U_WB_MIDLETTER:
      return Class::kMidLetter;
    case U_WB_MIDNUMLET:
      return Class::kMidNumLet;
    case U_WB_MIDNUM:
      return Class::kMidNum;
    case U_WB_SINGLE_QUOTE:
      return Class::kSingleQuote;
    case U_WB_EXTENDNUMLET:
      return Class::kExtendNumLet;
    case U_WB_WSEGSPACE:
      return Class::kSpace;
    case U_WB_CR:
      return Class::kCr;
    case U_WB_LF:
      return Class::kLf;
    case U_WB_NEWLINE:
      return Class::kNewline;
    default:  // Extend, Format, ZWJ, Hebrew_Letter, Katakana, Regional_Indicator...
      return Class::kNotPlain;
  }
}

bool IsWordPart(Class c) {
  return c == Class::kLetter || c == Class::kNumeric || c == Class::kExtendNumLet;
}

// Whether mid joins two characters of class around it (a.b, don't, 1,000, 3.5).
bool Joins(Class around, Class mid) {
  if (around == Class::kLetter) {
    return mid == Class::kMidLetter || mid == Class::kMidNumLet || mid == Class::kSingleQuote;
  }
  return around == Class::kNumeric &&
         (mid == Class::kMidNum || mid == Class::kMidNumLet || mid == Class::kSingleQuote);
}

// ICU's rule status of a word that ends in last, with before the class of the part before
// it (kOther when last is all of it): its tags go by the last pair of the chain.
std::int32_t WordRule(Class before, Class last) {
  if (last == Class::kLetter) return UBRK_WORD_LETTER;
  if (last == Class::kNumeric) return UBRK_WORD_NUMBER;
  if (before == Class::kNumeric) return UBRK_WORD_NUMBER;
  return before == Class::kOther ? UBRK_WORD_NONE : UBRK_WORD_LETTER;
}

}  // namespace

WordBoundaries::WordBoundaries(const UnicodeLibrary& unicode) : unicode_(&unicode) {
  UErrorCode status = U_ZERO_ERROR;
  iterator_ = unicode.breakOpen(UBRK_WORD, "", nullptr, 0, &status);
  // ICU's data is part of libicudata: without it nothing here could work at all.
  if (U_FAILURE(status) || iterator_ == nullptr) std::abort();
  for (UChar32 c = 0; c < static_cast<UChar32>(below800_.size()); ++c) {
    below800_[c] = ClassOf(unicode, c);
  }
  for (UChar32 c = 0; c < static_cast<UChar32>(punctuation_.size()); ++c) {
    punctuation_[c] = ClassOf(unicode, 0x2000 + c);
  }
}

WordBoundaries::~WordBoundaries() {
  unicode_->textClose(text_);
  unicode_->breakClose(iterator_);
}

WordBoundaries::Classified WordBoundaries::ClassBeyondAscii(std::string_view text,
                                                            std::size_t i) const {
  const char32_t c = DecodeUtf8(text, i);
  if (c < below800_.size()) return {below800_[c], i};
  if (c >= 0x2000 && c < 0x2000 + punctuation_.size()) return {punctuation_[c - 0x2000], i};
  return {Class::kNotPlain, i};  // also kMalformedUtf8
}

std::size_t WordBoundaries::RunEnd(std::string_view text, std::size_t from, bool* plain) const {
  *plain = true;
  for (std::size_t i = from; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) {
      const Classified c = ClassBeyondAscii(text, i);
      if (c.of == Class::kNotPlain) *plain = false;
      i = c.next;
      continue;
    }
    // After a space, no rule joins or looks back across an ASCII character that is none.
    if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] != ' ' &&
        static_cast<unsigned char>(text[i + 1]) < 0x80) {
      return i + 1;
    }
    ++i;
  }
  return text.size();
}

void WordBoundaries::AddPlain(std::string_view text, std::size_t base,
                              std::vector<WordPiece>* pieces) const {
  for (std::size_t i = 0; i < text.size();) {
    const Classified first = ClassAt(text, i);
    std::size_t end = first.next;
    std::int32_t rule = UBRK_WORD_NONE;
    if (first.of == Class::kCr) {
      if (end < text.size() && text[end] == '\n') ++end;
    } else if (first.of == Class::kSpace) {
      for (Classified c; end < text.size() && (c = ClassAt(text, end)).of == Class::kSpace;) {
        end = c.next;
      }
    } else if (IsWordPart(first.of)) {
      Class before = Class::kOther, last = first.of;
      while (end < text.size()) {
        if (last == Class::kLetter) {  // most of a word: one ASCII letter after another
          const std::size_t from = end;
          while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80 &&
                 below800_[static_cast<unsigned char>(text[end])] == Class::kLetter) {
            ++end;
          }
          if (end > from) before = Class::kLetter;
          if (end == text.size()) break;
        }
        const Classified c = ClassAt(text, end);
        if (IsWordPart(c.of)) {
          before = last;
          last = c.of;
          end = c.next;
          continue;
        }
        if (!Joins(last, c.of) || c.next == text.size()) break;
        const Classified after = ClassAt(text, c.next);
        if (after.of != last) break;
        before = last;
        end = after.next;
      }
      rule = WordRule(before, last);
    }
    pieces->push_back({base + i, base + end, rule});
    i = end;
  }
}

void WordBoundaries::AddByIcu(std::string_view text, std::size_t base,
                              std::vector<WordPiece>* pieces) {
  UErrorCode status = U_ZERO_ERROR;
  text_ = unicode_->textOpenUtf8(text_, text.data(), static_cast<int64_t>(text.size()), &status);
  unicode_->breakSetText(iterator_, text_, &status);
  for (std::int32_t from = unicode_->breakFirst(iterator_), to = unicode_->breakNext(iterator_);
       to != UBRK_DONE; from = to, to = unicode_->breakNext(iterator_)) {
    pieces->push_back({base + static_cast<std::size_t>(from), base + static_cast<std::size_t>(to),
                       unicode_->breakRuleStatus(iterator_)});
  }
}

void WordBoundaries::Split(std::string_view text, std::vector<WordPiece>* pieces) {
  pieces->clear();
  if (IsAscii(text)) {  // all of it plain, as most lines of most text are
    AddPlain(text, 0, pieces);
    return;
  }
  bool plain = true;
  std::size_t start = 0, end = RunEnd(text, 0, &plain);
  while (start < text.size()) {
    // Runs of one kind go together: ICU's set-up is paid once for all of them.
    bool nextPlain = plain;
    std::size_t nextEnd = end;
    while (end < text.size()) {
      nextEnd = RunEnd(text, end, &nextPlain);
      if (nextPlain != plain) break;
      end = nextEnd;
    }
    const std::string_view run = text.substr(start, end - start);
    if (plain) {
      AddPlain(run, start, pieces);
    } else {
      AddByIcu(run, start, pieces);
    }
    start = end;
    end = nextEnd;
    plain = nextPlain;
  }
}

void WordBoundaries::SplitByIcu(std::string_view text, std::vector<WordPiece>* pieces) {
  pieces->clear();
  AddByIcu(text, 0, pieces);
}

}  // namespace velk::cli
