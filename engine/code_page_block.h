// The code-page block: how a dictionary file says which code page its words are in, and which
// language they are. A file of header and cells only (the original format) is in
// Windows-1252 and says no language; any other file carries this block right after its cells,
// where a reader that reads the header and the cells it announces never looks.
//
// Little-endian 32-bit words, like the rest of the file:
//   +0   tag       "WQCP"
//   +4   version   1; raised only for a change that a reader of the old version would misread
//   +8   size      bytes of the whole block, a multiple of 4
//   +12  checksum  CRC-32 of the header and the cells
//   +16  name      the code page's name as iconv spells it ("WINDOWS-1250"): ASCII, at most
//                  kMaxCodePageNameBytes, then 1 to 4 NUL bytes up to a multiple of 4
// Then fields, each a tag, its size in bytes (of the whole field, a multiple of 4), and what
// it holds:
//   "LANG"  the language: a BCP 47 tag ("ru", "pt-BR"), NUL, its English name in UTF-8
//           ("Russian"), NUL, NUL bytes up to the field's size
//   "CMPD"  the parts words are compounded from and the rules that bound it (compound_rules.h)
//   "CHKR"  the rules a lookup applies to the word it is given (check_rules.h)
//   "BCRC"  the block's own check: the CRC-32 of every byte of the block before this field.
//           It is the last field, and every block with fields ends with it.
// A reader skips fields it does not know. Files written before there were fields have a block
// that ends with the name and has no check of its own; they are still read. Bytes after the
// block are not read. A version this program does not know is refused, not read as
// Windows-1252: its words may be in another code page, and reading them in the wrong one
// would give wrong answers without a word of warning. Bytes after the cells that do not begin
// with the tag are no block: files from before it may carry such bytes, which no reader ever
// read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "velk/code_page.h"
#include "velk/error.h"

namespace velk {

inline constexpr std::uint32_t kCodePageBlockTag = 0x50435157;  // "WQCP" read little-endian
inline constexpr std::uint32_t kCodePageBlockVersion = 1;
inline constexpr std::uint32_t kLanguageFieldTag = 0x474E414C;    // "LANG"
inline constexpr std::uint32_t kBlockCheckFieldTag = 0x43524342;  // "BCRC"
inline constexpr std::uint32_t kCompoundFieldTag = 0x44504D43;    // "CMPD"
inline constexpr std::uint32_t kCheckRulesFieldTag = 0x524B4843;  // "CHKR"
inline constexpr std::size_t kMaxCodePageNameBytes = 63;
inline constexpr std::size_t kMaxLanguageTagBytes = 35;  // the longest tag BCP 47 requires
inline constexpr std::size_t kMaxLanguageNameBytes = 127;

struct CodePageBlock {
  const CodePage* codePage;
  std::uint32_t checksum;            // as recorded, of the header and the cells
  std::string_view languageTag;      // views the block; empty when it says no language
  std::string_view languageName;     // the same
  bool checked = false;              // it carried a check of its own bytes, which matched
  std::string_view compoundField;    // the payload of its compound field; empty without one
  std::string_view checkRulesField;  // the payload of its check-rules field; the same
};

// Whether tag has the shape of a BCP 47 tag: subtags of 1 to 8 letters and digits joined by
// hyphens, the first 2 to 8 letters, at most kMaxLanguageTagBytes in all.
bool WellFormedLanguageTag(std::string_view tag);

// Whether name can be a language's name in the block: 1 to kMaxLanguageNameBytes of UTF-8
// with no control character.
bool ValidLanguageName(std::string_view name);

// Reads the bytes that follow a file's cells. Returns true with *block empty when they hold no
// block: no bytes, or bytes that do not begin with the tag (trailing bytes of a file from
// before the block, which were never read). Returns false with the reason when the block is
// cut short, garbled or damaged (kBadCodePageBlock, "bad code-page block: ..."), of a version
// this program does not know (kUnknownBlockVersion), or names a code page it does not hold
// (kUnknownCodePage). Reads the block only, never what follows.
bool ReadCodePageBlock(std::string_view afterCells, std::optional<CodePageBlock>* block,
                       Error* error);

// Appends to image (a dictionary's header and cells, as 32-bit words) the block that names
// codePage, records checksum (the CRC-32 of image), says the language when languageTag is not
// empty, then moreFields (whole fields, each with its tag and size), and ends with its own
// check. REQUIRES: languageTag empty or well formed, and then languageName valid.
void AppendCodePageBlock(const CodePage& codePage, std::uint32_t checksum,
                         std::string_view languageTag, std::string_view languageName,
                         std::vector<std::uint32_t>* image,
                         std::span<const std::uint32_t> moreFields = {});

}  // namespace velk
