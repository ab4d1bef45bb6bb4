// The code-page block: how a dictionary file says which code page its words are in, and which
// language they are. A file of header and cells only (the original format) is in
// Windows-1252 and says no language; any other file carries this block right after its cells,
// where a reader that reads the header and the cells it announces never looks.
//
// Its fixed words (tag "WQCP", version, size, checksum of the header and the cells), the code
// page's name, then fields ("LANG", "CMPD", "CHKR", "HEAD", "BCRC"), each a tag, its size
// and its payload: file_format.h names every offset, docs/file-format.md says what each
// holds. "HEAD" comes just before the check, so that a reader finds the block from the
// file's end whatever the header's count says; "BCRC" is the block's own check and the last
// field of every block with fields.
// A reader skips fields it does not know. A file with a block has kBlockMarker in cell 0,
// which no transition ever uses (a transition on c from base b is cell b + c, and c >= 1),
// so a reader that ignores the block reads the cells as before.
//
// A file with the marker or the "HEAD" field ends with its block: a block missing, cut short,
// followed by stray bytes or disagreeing with the header is refused, never read as a file
// without a block in Windows-1252. So is a file whose end holds a checked block that does not
// begin right after the cells the header counts. A version this program does not know is
// refused too: its words may be in another code page.
//
// Older files are still read as before: files without the marker whose block has no "HEAD"
// field (any bytes after it are not read), files whose block ends with the name and has no
// check of its own, and files of header and cells only, whose trailing bytes, if any, do not
// begin with the tag and were never read by anyone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_format.h"
#include "velk/code_page.h"
#include "velk/error.h"

namespace velk {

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

// Reads the block of file, a dictionary's bytes whose header holds a nonzero cell count and
// which holds every cell it counts. Returns true with *block empty when the file has no
// block. Returns false with the reason when the block is missing, cut short, garbled or
// damaged (kBadCodePageBlock, "bad code-page block: ..."), disagrees with the header
// (kDamagedHeader, "damaged header: ..."), is of a version this program does not know
// (kUnknownBlockVersion), or names a code page it does not hold (kUnknownCodePage). Reads the
// header, cell 0, the block and the file's last bytes; no other cell.
bool ReadCodePageBlock(std::string_view file, std::optional<CodePageBlock>* block, Error* error);

// Marks image (a dictionary's header and cells, as 32-bit words) as one with a block and
// appends the block that names codePage, records the CRC-32 of the marked header and cells,
// says the language when languageTag is not empty, then moreFields (whole fields, each with
// its tag and size), copies the header and ends with its own check. REQUIRES: cell 0 free (the
// packer never uses it), languageTag empty or well formed, and then languageName valid.
void AppendCodePageBlock(const CodePage& codePage, std::string_view languageTag,
                         std::string_view languageName, std::vector<std::uint32_t>* image,
                         std::span<const std::uint32_t> moreFields = {});

}  // namespace velk
