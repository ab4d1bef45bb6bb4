#include "engine/code_page_block.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "engine/error_report.h"

namespace velk {
namespace {

constexpr std::size_t kFixedBytes = 16;       // tag, version, size, checksum
constexpr std::size_t kFieldHeadBytes = 8;    // a field's tag and size
constexpr std::size_t kCheckFieldBytes = 12;  // its head and the CRC-32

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

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The text of bytes up to their first NUL, or nothing when no NUL ends it.
std::optional<std::string_view> UpToNul(std::string_view bytes) {
  const std::size_t end = bytes.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  return bytes.substr(0, end);
}

bool ReadLanguageField(std::string_view payload, CodePageBlock* block, Error* error) {
  if (!block->languageTag.empty()) return Bad("two language fields", error);
  const std::optional<std::string_view> tag = UpToNul(payload);
  if (!tag || !WellFormedLanguageTag(*tag)) {
    return Bad("the language field holds no BCP 47 tag", error);
  }
  const std::optional<std::string_view> name = UpToNul(payload.substr(tag->size() + 1));
  if (!name || !ValidLanguageName(*name)) {
    return Bad("the language field holds no name of the language", error);
  }
  block->languageTag = *tag;
  block->languageName = *name;
  return true;
}

// Reads the fields in bytes, which the block's own check has vouched for.
bool ReadFields(std::string_view bytes, CodePageBlock* block, Error* error) {
  while (!bytes.empty()) {
    if (bytes.size() < kFieldHeadBytes) return Bad("a field cut short", error);
    const std::uint32_t tag = WordAt(bytes, 0);
    const std::uint32_t size = WordAt(bytes, 4);
    if (size < kFieldHeadBytes || size % 4 != 0 || size > bytes.size()) {
      return Bad("a field of " + std::to_string(size) + " bytes", error);
    }
    const std::string_view payload = bytes.substr(kFieldHeadBytes, size - kFieldHeadBytes);
    if (tag == kLanguageFieldTag && !ReadLanguageField(payload, block, error)) return false;
    if (tag == kCompoundFieldTag) {
      if (!block->compoundField.empty()) return Bad("two compound fields", error);
      block->compoundField = payload;
    }
    if (tag == kCheckRulesFieldTag) {
      if (!block->checkRulesField.empty()) return Bad("two check-rules fields", error);
      block->checkRulesField = payload;
    }
    bytes.remove_prefix(size);
  }
  return true;
}

// Whether the block in bytes ends with the head of its own check. That head cannot be the end
// of a name, which holds no byte below 0x21 before its NUL.
bool EndsInACheck(std::string_view bytes) {
  const std::size_t size = bytes.size();
  return size >= kFixedBytes + 4 + kCheckFieldBytes &&
         WordAt(bytes, size - kCheckFieldBytes) == kBlockCheckFieldTag &&
         WordAt(bytes, size - kCheckFieldBytes + 4) == kCheckFieldBytes;
}

// Whether bytes are shaped as a block that the writer left: their size at +8, their own check
// at the end. Bytes that an old file may carry after its cells are never shaped so by chance.
bool EndsLikeABlock(std::string_view bytes) {
  return bytes.size() % 4 == 0 && bytes.size() >= kFixedBytes && WordAt(bytes, 8) == bytes.size() &&
         EndsInACheck(bytes);
}

void AppendText(std::string_view text, std::string* bytes) {
  bytes->append(text);
  bytes->push_back('\0');
}

// Appends bytes, NUL-padded to a multiple of 4, to words.
void AppendPadded(std::string_view bytes, std::vector<std::uint32_t>* words) {
  const std::size_t first = words->size();
  words->resize(first + (bytes.size() + 3) / 4, 0);
  std::memcpy(words->data() + first, bytes.data(), bytes.size());
}

}  // namespace

bool WellFormedLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > kMaxLanguageTagBytes) return false;
  bool first = true;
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
    const char32_t u = DecodeUtf8(name, i);
    if (u == kMalformedUtf8 || u < 0x20 || (u >= 0x7F && u < 0xA0)) return false;
  }
  return true;
}

bool ReadCodePageBlock(std::string_view afterCells, std::optional<CodePageBlock>* block,
                       Error* error) {
  block->reset();
  char tag[4];
  std::memcpy(tag, &kCodePageBlockTag, sizeof tag);
  const std::string_view tagBytes(tag, sizeof tag);
  const std::size_t held = afterCells.size();
  if (held == 0) return true;
  if (!afterCells.starts_with(tagBytes.substr(0, std::min(held, tagBytes.size())))) {
    return !EndsLikeABlock(afterCells) || Bad("its tag is damaged", error);
  }
  if (held < kFixedBytes) {
    return Bad("cut short: " + std::to_string(held) + " of its first " +
                   std::to_string(kFixedBytes) + " bytes",
               error);
  }
  const std::uint32_t version = WordAt(afterCells, 4);
  if (version != kCodePageBlockVersion) {
    return Fail(ErrorCode::kUnknownBlockVersion,
                "code-page block of version " + std::to_string(version) +
                    ", which this program does not know (it reads version " +
                    std::to_string(kCodePageBlockVersion) + ")",
                error);
  }
  const std::uint32_t size = WordAt(afterCells, 8);
  if (size % 4 != 0 || size <= kFixedBytes) {
    return Bad("size of " + std::to_string(size) + " bytes", error);
  }
  if (size > held) {
    return Bad("cut short: " + std::to_string(held) + " of its " + std::to_string(size) + " bytes",
               error);
  }
  const std::string_view bytes = afterCells.substr(0, size);

  // A block that ends in its own check is checked before anything in it is believed.
  CodePageBlock found{nullptr, WordAt(bytes, 12), {}, {}, false, {}, {}};
  std::size_t end = size;
  if (EndsInACheck(bytes)) {
    end = size - kCheckFieldBytes;
    if (Crc32(bytes.substr(0, end)) != WordAt(bytes, end + 8)) {
      return Bad("its bytes do not match its own check (the file is damaged)", error);
    }
    found.checked = true;
  }

  const std::optional<std::string_view> name = UpToNul(bytes.substr(
      kFixedBytes, std::min<std::size_t>(end - kFixedBytes, kMaxCodePageNameBytes + 1)));
  if (!name) return Bad("the code page's name does not end", error);
  if (name->empty()) return Bad("no code page name", error);
  if (!std::ranges::all_of(*name, [](char c) { return c > 0x20 && c < 0x7F; })) {
    return Bad("the code page's name is not ASCII text", error);
  }
  found.codePage = CodePage::Named(*name);
  if (found.codePage == nullptr) {
    return Fail(ErrorCode::kUnknownCodePage,
                "the code-page block names " + std::string(*name) +
                    ", a code page this program does not hold",
                error);
  }
  const std::size_t nameEnd = kFixedBytes + (name->size() / 4 + 1) * 4;
  const std::string_view fields = bytes.substr(nameEnd, end - nameEnd);
  if (found.checked) {
    if (!ReadFields(fields, &found, error)) return false;
  } else if (fields.find_first_not_of('\0') != std::string_view::npos) {
    // Only blocks from before there were fields lack the check, and they end with the name.
    return Bad("it holds fields but no check of its own bytes", error);
  }
  *block = found;
  return true;
}

void AppendCodePageBlock(const CodePage& codePage, std::uint32_t checksum,
                         std::string_view languageTag, std::string_view languageName,
                         std::vector<std::uint32_t>* image,
                         std::span<const std::uint32_t> moreFields) {
  std::vector<std::uint32_t> block = {kCodePageBlockTag, kCodePageBlockVersion, 0, checksum};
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
  block[2] = static_cast<std::uint32_t>(block.size() * 4 + kCheckFieldBytes);
  const std::string_view checked(reinterpret_cast<const char*>(block.data()), block.size() * 4);
  block.insert(block.end(), {kBlockCheckFieldTag, kCheckFieldBytes, Crc32(checked)});
  image->insert(image->end(), block.begin(), block.end());
}

}  // namespace velk
