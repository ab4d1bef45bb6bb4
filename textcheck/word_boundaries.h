// Unicode's word boundaries as ICU's word break iterator finds them, each piece between two
// with ICU's rule status (UBRK_WORD_NONE, UBRK_WORD_NUMBER, UBRK_WORD_LETTER...).
// Most text is plain: letters, digits, spaces and punctuation whose boundaries need no more
// than one character of context either side. Such runs are split here by ICU's own rules, at
// a fraction of its cost; the rest (combining marks, format characters, emoji, scripts that
// ICU splits by dictionary, malformed UTF-8) goes to ICU.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/unicode_library.h"

namespace velk::cli {

struct WordPiece {
  std::size_t begin, end;  // bytes of the text
  std::int32_t rule;       // ICU's rule status of the boundary at end

  bool operator==(const WordPiece&) const = default;
};

class WordBoundaries {
 public:
  // unicode must outlive this value.
  explicit WordBoundaries(const UnicodeLibrary& unicode);
  ~WordBoundaries();
  WordBoundaries(const WordBoundaries&) = delete;
  WordBoundaries& operator=(const WordBoundaries&) = delete;

  // The pieces of text between its word boundaries, in order, into *pieces.
  void Split(std::string_view text, std::vector<WordPiece>* pieces);
  // The same, all found by ICU.
  void SplitByIcu(std::string_view text, std::vector<WordPiece>* pieces);

  // A character's word-break class, as far as the rules of plain text need it.
  enum class Class : std::uint8_t {
    kOther,
    kLetter,
    kNumeric,
    kMidLetter,
    kMidNumLet,
    kMidNum,
    kSingleQuote,
    kExtendNumLet,
    kSpace,
    kCr,
    kLf,
    kNewline,
    kNotPlain,  // a rule needs more than plain text's, or ICU splits by dictionary
  };

 private:
  struct Classified {
    Class of;
    std::size_t next;  // where the next character starts
  };
  // The class of the character at text[i].
  Classified ClassAt(std::string_view text, std::size_t i) const {
    const auto lead = static_cast<unsigned char>(text[i]);
    return lead < 0x80 ? Classified{below800_[lead], i + 1} : ClassBeyondAscii(text, i);
  }
  Classified ClassBeyondAscii(std::string_view text, std::size_t i) const;
  // Where the run of text that starts at from and ends after a space that a plain character
  // follows (or at the end of text) ends; *plain whether every character of it is plain.
  std::size_t RunEnd(std::string_view text, std::size_t from, bool* plain) const;
  void AddPlain(std::string_view text, std::size_t base, std::vector<WordPiece>* pieces) const;
  void AddByIcu(std::string_view text, std::size_t base, std::vector<WordPiece>* pieces);

  const UnicodeLibrary* unicode_;
  UBreakIterator* iterator_;
  UText* text_ = nullptr;                // reused for each run ICU splits
  std::array<Class, 0x800> below800_;    // classes of U+0000 to U+07FF
  std::array<Class, 0x70> punctuation_;  // classes of U+2000 to U+206F
};

}  // namespace velk::cli
