#include "engine/code_page_block.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/cell.h"
#include "engine/error_report.h"

namespace velk {
namespace {

constexpr std::size_t kCheckFieldBytes = kBlockCheckFieldBytes;
constexpr std::size_t kShortestNameBytes = 4;  // a name of 1 to 3 letters and its NUL
// The largest block written before the copy of the header: the fixed fields, the longest
// name with its NUL, a language field of the longest tag and name with their NULs, the check.
constexpr std::size_t kMaxOlderBlockBytes =
    kBlockFixedBytes + (kMaxCodePageNameBytes + 1) + kFieldHeadBytes +
    (kMaxLanguageTagBytes + 1 + kMaxLanguageNameBytes + 1) + kCheckFieldBytes;

// Copies the word out because the bytes need not be aligned for a 32-bit load. There is no bounds
// check: the caller must have made sure that offset + 4 bytes are there.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(crc32_z(0, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool Bad(const std::string& why, Error* error) {
  return Fail(ErrorCode::kBadCodePageBlock, "bad code-page block: " + why, error);
}

// A block as read, with what the reader checks it against.
struct FoundBlock {
  CodePageBlock block;
  std::size_t size;                                               // bytes of the whole block
  std::optional<std::pair<std::uint32_t, std::uint32_t>> header;  // its copy: count, root base
};

// Plain range tests, so the answer depends neither on the locale nor on the sign of char.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The text of bytes up to their first NUL, or nothing when no NUL ends it.
std::optional<std::string_view> UpToNul(std::string_view bytes) {
  const std::size_t end = bytes.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  return bytes.substr(0, end);
}

bool ReadLanguageField(std::string_view payload, CodePageBlock* block, Error* error) {
  // An empty tag is never stored, as WellFormedLanguageTag refuses it, so a tag that is not empty
  // means a language field came before.
  if (!block->languageTag.empty()) return Bad("two language fields", error);
  const std::optional<std::string_view> tag = UpToNul(payload);
  if (!tag || !WellFormedLanguageTag(*tag)) {
    return Bad("the language field holds no BCP 47 tag", error);
  }
  // The tag's NUL lies inside payload, so this start is at most payload.size() and substr cannot
  // throw.
  const std::optional<std::string_view> name = UpToNul(payload.substr(tag->size() + 1));
  if (!name || !ValidLanguageName(*name)) {
    return Bad("the language field holds no name of the language", error);
  }
  block->languageTag = *tag;
  block->languageName = *name;
  return true;
}

bool ReadHeaderField(std::string_view payload, FoundBlock* block, Error* error) {
  if (block->header) return Bad("two copies of the header", error);
  if (payload.size() != kHeaderFieldBytes - kFieldHeadBytes) {
    return Bad("a copy of the header of " + std::to_string(payload.size()) + " bytes", error);
  }
  block->header = {WordAt(payload, kHeaderFieldCellCountOffset - kFieldHeadBytes),
                   WordAt(payload, kHeaderFieldRootBaseOffset - kFieldHeadBytes)};
  return true;
}

// Reads the fields in bytes, which the block's own check has vouched for.
bool ReadFields(std::string_view bytes, FoundBlock* block, Error* error) {
  while (!bytes.empty()) {
    if (bytes.size() < kFieldHeadBytes) return Bad("a field cut short", error);
    const std::uint32_t tag = WordAt(bytes, kFieldTagOffset);
    const std::uint32_t size = WordAt(bytes, kFieldSizeOffset);
    if (size < kFieldHeadBytes || size % 4 != 0 || size > bytes.size()) {
      return Bad("a field of " + std::to_string(size) + " bytes", error);
    }
    const std::string_view payload = bytes.substr(kFieldHeadBytes, size - kFieldHeadBytes);
    if (tag == kLanguageFieldTag && !ReadLanguageField(payload, &block->block, error)) return false;
    if (tag == kHeaderFieldTag && !ReadHeaderField(payload, block, error)) return false;
    if (tag == kCompoundFieldTag) {
      if (!block->block.compoundField.empty()) return Bad("two compound fields", error);
      block->block.compoundField = payload;
    }
    if (tag == kCheckRulesFieldTag) {
      if (!block->block.checkRulesField.empty()) return Bad("two check-rules fields", error);
      block->block.checkRulesField = payload;
    }
    bytes.remove_prefix(size);
  }
  return true;
}

// Whether the block in bytes ends with the head of its own check. That head cannot be the end
// of a name, which holds no byte below 0x21 before its NUL.
bool EndsInACheck(std::string_view bytes) {
  const std::size_t size = bytes.size();
  return size >= kBlockFixedBytes + kShortestNameBytes + kCheckFieldBytes &&
         WordAt(bytes, size - kCheckFieldBytes + kFieldTagOffset) == kBlockCheckFieldTag &&
         WordAt(bytes, size - kCheckFieldBytes + kFieldSizeOffset) == kCheckFieldBytes;
}

// Whether a checked block begins at start in file and ends the file: its tag, its size, its
// own check. Bytes that an old file may carry after its cells are never shaped so by chance.
bool CheckedBlockAt(std::string_view file, std::uint64_t start) {
  if (start < kHeaderBytes + sizeof(Cell) || start % 4 != 0 ||
      start + kBlockFixedBytes > file.size()) {
    return false;
  }
  const std::string_view bytes = file.substr(start);
  const std::size_t check = bytes.size() - kCheckFieldBytes;
  return WordAt(bytes, kBlockTagOffset) == kCodePageBlockTag &&
         WordAt(bytes, kBlockSizeOffset) == bytes.size() && EndsInACheck(bytes) &&
         Crc32(bytes.substr(0, check)) == WordAt(bytes, check + kBlockCheckCrcOffset);
}

// Where the checked block that ends file begins, found from the end alone; nothing when the
// file does not end with one. A block with a copy of the header names its start: right after
// the cells that the copy counts. Older blocks hold no more than a name and a language, so
// their tag lies within their last kMaxOlderBlockBytes.
std::optional<std::size_t> BlockFromTheEnd(std::string_view file) {
  const std::size_t size = file.size();
  if (size % 4 != 0 || !EndsInACheck(file)) return std::nullopt;
  const std::size_t head = size - kCheckFieldBytes - kHeaderFieldBytes;
  if (size >= kHeaderFieldBytes + kCheckFieldBytes &&
      WordAt(file, head + kFieldTagOffset) == kHeaderFieldTag &&
      WordAt(file, head + kFieldSizeOffset) == kHeaderFieldBytes) {
    const std::uint64_t start = kHeaderBytes + std::uint64_t{sizeof(Cell)} *
                                                   WordAt(file, head + kHeaderFieldCellCountOffset);
    if (CheckedBlockAt(file, start)) return start;
  }
  for (std::size_t bytes = kBlockFixedBytes + kShortestNameBytes + kCheckFieldBytes;
       bytes <= kMaxOlderBlockBytes && bytes < size; bytes += 4) {
    if (CheckedBlockAt(file, size - bytes)) return size - bytes;
  }
  return std::nullopt;
}

void AppendText(std::string_view text, std::string* bytes) {
  bytes->append(text);
  bytes->push_back('\0');
}

// Appends bytes, NUL-padded to a multiple of 4, to words.
void AppendPadded(std::string_view bytes, std::vector<std::uint32_t>* words) {
  const std::size_t first = words->size();
  // The resize fills the new words with zeros, which become the padding: 13 bytes take 4 words,
  // the last 3 bytes staying NUL.
  words->resize(first + (bytes.size() + 3) / 4, 0);
  std::memcpy(words->data() + first, bytes.data(), bytes.size());
}

// Reads the block that begins at the start of afterCells, the bytes after a file's cells. Returns
// true with *block empty when they do not begin with the tag.
bool ReadBlockAt(std::string_view afterCells, std::optional<FoundBlock>* block, Error* error) {
  block->reset();
  char tag[4];
  std::memcpy(tag, &kCodePageBlockTag, sizeof tag);
  const std::string_view tagBytes(tag, sizeof tag);
  const std::size_t held = afterCells.size();
  if (held == 0) return true;
  if (!afterCells.starts_with(tagBytes.substr(0, std::min(held, tagBytes.size())))) {
    return true;
  }
  if (held < kBlockFixedBytes) {
    return Bad("cut short: " + std::to_string(held) + " of its first " +
                   std::to_string(kBlockFixedBytes) + " bytes",
               error);
  }
  const std::uint32_t version = WordAt(afterCells, kBlockVersionOffset);
  if (version != kCodePageBlockVersion) {
    return Fail(ErrorCode::kUnknownBlockVersion,
                "code-page block of version " + std::to_string(version) +
                    ", which this program does not know (it reads version " +
                    std::to_string(kCodePageBlockVersion) + ")",
                error);
  }
  const std::uint32_t size = WordAt(afterCells, kBlockSizeOffset);
  if (size % 4 != 0 || size <= kBlockFixedBytes) {
    return Bad("size of " + std::to_string(size) + " bytes", error);
  }
  if (size > held) {
    return Bad("cut short: " + std::to_string(held) + " of its " + std::to_string(size) + " bytes",
               error);
  }
  const std::string_view bytes = afterCells.substr(0, size);

  // A block that ends in its own check is checked before anything in it is believed.
  FoundBlock found{
      {nullptr, WordAt(bytes, kBlockChecksumOffset), {}, {}, false, {}, {}}, size, std::nullopt};
  std::size_t end = size;
  if (EndsInACheck(bytes)) {
    end = size - kCheckFieldBytes;
    if (Crc32(bytes.substr(0, end)) != WordAt(bytes, end + kBlockCheckCrcOffset)) {
      return Bad("its bytes do not match its own check (the file is damaged)", error);
    }
    found.block.checked = true;
  }

  const std::optional<std::string_view> name = UpToNul(bytes.substr(
      kBlockNameOffset, std::min<std::size_t>(end - kBlockNameOffset, kMaxCodePageNameBytes + 1)));
  if (!name) return Bad("the code page's name does not end", error);
  if (name->empty()) return Bad("no code page name", error);
  if (!std::ranges::all_of(*name, [](char c) { return c > 0x20 && c < 0x7F; })) {
    return Bad("the code page's name is not ASCII text", error);
  }
  found.block.codePage = CodePage::Named(*name);
  if (found.block.codePage == nullptr) {
    return Fail(ErrorCode::kUnknownCodePage,
                "the code-page block names " + std::string(*name) +
                    ", a code page this program does not hold",
                error);
  }
  const std::size_t nameEnd = kBlockNameOffset + (name->size() / 4 + 1) * 4;
  const std::string_view fields = bytes.substr(nameEnd, end - nameEnd);
  if (found.block.checked) {
    if (!ReadFields(fields, &found, error)) return false;
  } else if (fields.find_first_not_of('\0') != std::string_view::npos) {
    // Only blocks from before there were fields lack the check, and they end with the name.
    return Bad("it holds fields but no check of its own bytes", error);
  }
  *block = found;
  return true;
}

bool Damaged(const std::string& why, Error* error) {
  return Fail(ErrorCode::kDamagedHeader, "damaged header: " + why, error);
}

// Checks a block read right after the cells against the header and the file's end.
bool MatchesTheFile(const FoundBlock& found, std::string_view file, std::size_t cellsEnd,
                    bool marked, Error* error) {
  const std::uint32_t cellCount = WordAt(file, kCellCountOffset);
  const std::uint32_t rootBase = WordAt(file, kRootBaseOffset);
  if (found.header && found.header->first != cellCount) {
    return Damaged("it says " + std::to_string(cellCount) +
                       " cells, but the code-page block records " +
                       std::to_string(found.header->first),
                   error);
  }
  if (found.header && found.header->second != rootBase) {
    return Damaged("it says root base " + std::to_string(rootBase) +
                       ", but the code-page block records " + std::to_string(found.header->second),
                   error);
  }
  const std::size_t after = file.size() - cellsEnd - found.size;
  if ((marked || found.header) && after != 0) {
    return Bad(std::to_string(after) + " stray bytes after it", error);
  }
  return true;
}

}  // namespace

bool WellFormedLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > kMaxLanguageTagBytes) return false;
  bool first = true;
  // The bound is <= so that a hyphen at the end is seen: for "en-" the second pass starts at 3,
  // finds an empty subtag and refuses the tag. Without a hyphen there, start ends at size + 1.
  for (std::size_t start = 0; start <= tag.size();) {
    std::size_t end = tag.find('-', start);
    if (end == std::string_view::npos) end = tag.size();
    const std::string_view subtag = tag.substr(start, end - start);
    const bool letters = std::ranges::all_of(subtag, IsAsciiLetter);
    const bool alphanumeric =
        std::ranges::all_of(subtag, [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
    if (subtag.empty() || subtag.size() > 8 || !alphanumeric) return false;
    if (first && (subtag.size() < 2 || !letters)) return false;
    first = false;
    start = end + 1;
  }
  return true;
}

bool ValidLanguageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxLanguageNameBytes) return false;
  for (std::size_t i = 0; i < name.size();) {
    // DecodeUtf8 moves i past the character it read; nothing else advances the loop.
    const char32_t u = DecodeUtf8(name, i);
    if (u == kMalformedUtf8 || u < 0x20 || (u >= 0x7F && u < 0xA0)) return false;
  }
  return true;
}

bool ReadCodePageBlock(std::string_view file, std::optional<CodePageBlock>* block, Error* error) {
  block->reset();
  const std::uint32_t cellCount = WordAt(file, kCellCountOffset);
  const std::size_t cellsEnd = kHeaderBytes + sizeof(Cell) * cellCount;
  const bool marked = WordAt(file, kHeaderBytes) == kBlockMarker;
  std::optional<FoundBlock> found;
  if (!ReadBlockAt(file.substr(cellsEnd), &found, error)) return false;
  if (found) {
    if (!MatchesTheFile(*found, file, cellsEnd, marked, error)) return false;
    *block = found->block;
    return true;
  }
  // Nothing that begins like a block follows the cells. A block at the end means that the
  // header counts the wrong cells; the marker without a block, that the file lost its end.
  if (const std::optional<std::size_t> start = BlockFromTheEnd(file)) {
    return Damaged("it says " + std::to_string(cellCount) +
                       " cells, but the code-page block follows " +
                       std::to_string((*start - kHeaderBytes) / sizeof(Cell)),
                   error);
  }
  if (marked) {
    return Bad("missing: cell 0 marks a file with a block, and the " +
                   std::to_string(file.size() - cellsEnd) + " bytes after the cells hold none",
               error);
  }
  return true;
}

void AppendCodePageBlock(const CodePage& codePage, std::string_view languageTag,
                         std::string_view languageName, std::vector<std::uint32_t>* image,
                         std::span<const std::uint32_t> moreFields) {
  (*image)[kHeaderBytes / sizeof(Cell)] = kBlockMarker;
  const std::string_view marked(reinterpret_cast<const char*>(image->data()), image->size() * 4);
  std::vector<std::uint32_t> block(kBlockFixedBytes / 4);
  block[kBlockTagOffset / 4] = kCodePageBlockTag;
  block[kBlockVersionOffset / 4] = kCodePageBlockVersion;
  block[kBlockChecksumOffset / 4] = Crc32(marked);
  std::string name(codePage.name());
  AppendPadded(name + '\0', &block);  // at least one NUL ends the name
  if (!languageTag.empty()) {
    std::string payload;
    AppendText(languageTag, &payload);
    AppendText(languageName, &payload);
    block.push_back(kLanguageFieldTag);
    block.push_back(static_cast<std::uint32_t>(kFieldHeadBytes + (payload.size() + 3) / 4 * 4));
    AppendPadded(payload, &block);
  }
  block.insert(block.end(), moreFields.begin(), moreFields.end());
  // The copy of the header stays the last field before the check: readers find it there.
  static_assert(kHeaderFieldCellCountOffset + 4 == kHeaderFieldRootBaseOffset);
  block.insert(block.end(), {kHeaderFieldTag, kHeaderFieldBytes, (*image)[kCellCountOffset / 4],
                             (*image)[kRootBaseOffset / 4]});
  block[kBlockSizeOffset / 4] = static_cast<std::uint32_t>(block.size() * 4 + kCheckFieldBytes);
  const std::string_view checked(reinterpret_cast<const char*>(block.data()), block.size() * 4);
  block.insert(block.end(), {kBlockCheckFieldTag, kCheckFieldBytes, Crc32(checked)});
  image->insert(image->end(), block.begin(), block.end());
}

}  // namespace velk
