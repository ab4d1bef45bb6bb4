// The code-page block: how a dictionary file says which code page its words are in. A file of
// header and cells only, as every file was before, is in Windows-1252; a file of another code
// page carries this block right after its cells, where a reader that reads the header and the
// cells it announces never looks.
//
// Little-endian 32-bit words, like the rest of the file:
//   +0   tag       "WQCP"
//   +4   version   1; raised only for a change that a reader of the old version would misread
//   +8   size      bytes of the whole block, a multiple of 4
//   +12  checksum  CRC-32 of the header and the cells
//   +16  name      the code page's name as iconv spells it ("WINDOWS-1250"): ASCII, at most
//                  kMaxCodePageNameBytes, then NUL bytes up to the end of the block
// Later fields may follow the name within version 1 by growing size; a reader skips what it
// does not know. Bytes after the block are not read. A version this program does not know is
// refused, not read as Windows-1252: its words may be in another code page, and reading them
// in the wrong one would give wrong answers without a word of warning. Bytes after the cells
// that do not begin with the tag are no block: files from before it may carry such bytes,
// which no reader ever read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velk/code_page.h"
#include "velk/error.h"

namespace velk {

inline constexpr std::uint32_t kCodePageBlockTag = 0x50435157;  // "WQCP" read little-endian
inline constexpr std::uint32_t kCodePageBlockVersion = 1;
inline constexpr std::size_t kMaxCodePageNameBytes = 63;

struct CodePageBlock {
  const CodePage* codePage;
  std::uint32_t checksum;  // as recorded, of the header and the cells
};

// Reads the bytes that follow a file's cells. Returns true with *block empty when they hold no
// block: no bytes, or bytes that do not begin with the tag (trailing bytes of a file from
// before the block, which were never read). Returns false with the reason when the block is
// cut short or garbled (kBadCodePageBlock, "bad code-page block: ..."), of a version this
// program does not know (kUnknownBlockVersion), or names a code page it does not hold
// (kUnknownCodePage). Reads at most the block's fixed fields and name.
bool ReadCodePageBlock(std::string_view afterCells, std::optional<CodePageBlock>* block,
                       Error* error);

// Appends to image (a dictionary's header and cells, as 32-bit words) the block that names
// codePage and records checksum, the CRC-32 of image.
void AppendCodePageBlock(const CodePage& codePage, std::uint32_t checksum,
                         std::vector<std::uint32_t>* image);

}  // namespace velk
