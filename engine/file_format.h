// The dictionary file's layout: the names of every header field, cell bit, block tag and
// field, and their offsets. docs/file-format.md describes the format and its promises; the
// reader (dictionary.cpp, code_page_block.cpp), the builder's packing and the block's writer
// take every offset from here.
//
// The file is little-endian 32-bit words throughout:
//   header      kHeaderBytes: magic, cell count, root base
//   cells       the cell count's 32-bit cells (cell i at kHeaderBytes + 4 * i)
//   block       optional, right after the cells: the code page, the language, the fields
#pragma once

#include <cstddef>
#include <cstdint>

namespace velk {

// The 32-bit word whose little-endian bytes are the four letters of text ("WQRT").
consteval std::uint32_t FourLetterTag(const char (&text)[5]) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(text[3])) << 24;
}

// ---- The header ----
inline constexpr std::uint32_t kDictionaryMagic = FourLetterTag("WQRT");
inline constexpr std::size_t kMagicOffset = 0;
inline constexpr std::size_t kCellCountOffset = 4;  // how many cells follow; never 0
inline constexpr std::size_t kRootBaseOffset = 8;   // the root node's base; kNoNode: no word
inline constexpr std::uint32_t kHeaderBytes = 12;   // the first cell's offset
// The bytes that say whether a file is a dictionary: the magic and a nonzero cell count.
inline constexpr std::size_t kIdentifyingBytes = kRootBaseOffset;

// ---- The cell ----
using Cell = std::uint32_t;
inline constexpr Cell kLabelMask = 0xFF;  // bits 0-7: the byte of the transition; 0 = free
// Bit 8 is ignored by every reader and may hold anything.
inline constexpr Cell kEndOfWord = 0x200;           // bit 9: the path to here spells a word
inline constexpr int kChildShift = 10;              // bits 10-31: the child node's base
inline constexpr std::uint32_t kNoNode = 0x3FFFFF;  // child base of a node without transitions

// ---- The code-page block ----
// Cell 0 of a file with a block holds "\0BLK", which no transition uses (label 0).
inline constexpr Cell kBlockMarker = FourLetterTag("\0BLK");
inline constexpr std::uint32_t kCodePageBlockTag = FourLetterTag("WQCP");
inline constexpr std::uint32_t kCodePageBlockVersion = 1;
inline constexpr std::size_t kBlockTagOffset = 0;
inline constexpr std::size_t kBlockVersionOffset = 4;    // raised only for a misread change
inline constexpr std::size_t kBlockSizeOffset = 8;       // bytes of the whole block, 4-aligned
inline constexpr std::size_t kBlockChecksumOffset = 12;  // CRC-32 of the header and the cells
inline constexpr std::size_t kBlockNameOffset = 16;      // the code page's name, NUL-padded
inline constexpr std::size_t kBlockFixedBytes = kBlockNameOffset;
inline constexpr std::size_t kMaxCodePageNameBytes = 63;

// ---- A field of the block: tag, size, payload ----
inline constexpr std::size_t kFieldTagOffset = 0;
inline constexpr std::size_t kFieldSizeOffset = 4;  // bytes of the whole field, 4-aligned
inline constexpr std::size_t kFieldHeadBytes = 8;   // the payload's offset

// "LANG": a BCP 47 tag, NUL, the language's English name in UTF-8, NUL, NUL padding.
inline constexpr std::uint32_t kLanguageFieldTag = FourLetterTag("LANG");
inline constexpr std::size_t kMaxLanguageTagBytes = 35;  // the longest tag BCP 47 requires
inline constexpr std::size_t kMaxLanguageNameBytes = 127;

// "CMPD": the parts of compounds (compound_rules.h), payload words:
inline constexpr std::uint32_t kCompoundFieldTag = FourLetterTag("CMPD");
inline constexpr std::size_t kCompoundMinLettersWord = 0;  // the fewest letters of a part
inline constexpr std::size_t kCompoundMaxPartsWord = 1;    // the most parts; 0: no bound
inline constexpr std::size_t kCompoundOptionsWord = 2;     // kCompoundCheck... bits
inline constexpr std::size_t kCompoundTrieCountWord = 3;   // the entries that follow
inline constexpr std::size_t kCompoundFixedWords = 4;
// Each entry, then the cells of each trie in the entries' order:
inline constexpr std::size_t kCompoundEntryRoleWord = 0;
inline constexpr std::size_t kCompoundEntryCellCountWord = 1;
inline constexpr std::size_t kCompoundEntryRootBaseWord = 2;
inline constexpr std::size_t kCompoundEntryWords = 3;

// "CHKR": the rules a lookup applies (check_rules.h), payload words: the options, then two
// tries (keep-case, forbidden) each as a cell count, a root base and the cells, then strings.
inline constexpr std::uint32_t kCheckRulesFieldTag = FourLetterTag("CHKR");
inline constexpr std::size_t kCheckRulesOptionsWord = 0;
inline constexpr std::size_t kCheckRulesTriesWord = 1;
inline constexpr std::size_t kTrieCellCountWord = 0;  // of a trie's head in the field
inline constexpr std::size_t kTrieRootBaseWord = 1;
inline constexpr std::size_t kTrieHeadWords = 2;

// "HEAD": a copy of the header's cell count and root base. It stays the last field before
// the block's own check, so that a reader finds the block from the file's end.
inline constexpr std::uint32_t kHeaderFieldTag = FourLetterTag("HEAD");
inline constexpr std::size_t kHeaderFieldCellCountOffset = kFieldHeadBytes;
inline constexpr std::size_t kHeaderFieldRootBaseOffset = kFieldHeadBytes + 4;
inline constexpr std::uint32_t kHeaderFieldBytes = kFieldHeadBytes + 8;

// "BCRC": the block's own check, the CRC-32 of every byte of the block before it. The last
// field of every block with fields.
inline constexpr std::uint32_t kBlockCheckFieldTag = FourLetterTag("BCRC");
inline constexpr std::size_t kBlockCheckCrcOffset = kFieldHeadBytes;
inline constexpr std::uint32_t kBlockCheckFieldBytes = kFieldHeadBytes + 4;

static_assert(kDictionaryMagic == 0x54525157 && kCodePageBlockTag == 0x50435157 &&
              kBlockMarker == 0x4B4C4200 && kHeaderFieldTag == 0x44414548);

}  // namespace velk
