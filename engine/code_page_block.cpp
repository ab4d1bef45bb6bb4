#include "engine/code_page_block.h"

#include <algorithm>
#include <cstring>

#include "engine/error_report.h"

namespace velk {
namespace {

constexpr std::size_t kFixedBytes = 16;  // tag, version, size, checksum

std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

bool Bad(const std::string& why, Error* error) {
  return Fail(ErrorCode::kBadCodePageBlock, "bad code-page block: " + why, error);
}

}  // namespace

bool ReadCodePageBlock(std::string_view afterCells, std::optional<CodePageBlock>* block,
                       Error* error) {
  block->reset();
  char tag[4];
  std::memcpy(tag, &kCodePageBlockTag, sizeof tag);
  const std::string_view tagBytes(tag, sizeof tag);
  const std::size_t held = afterCells.size();
  if (held == 0) return true;
  if (!afterCells.starts_with(tagBytes.substr(0, std::min(held, tagBytes.size())))) return true;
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
  const std::string_view field = afterCells.substr(
      kFixedBytes, std::min<std::size_t>(size - kFixedBytes, kMaxCodePageNameBytes + 1));
  const std::size_t end = field.find('\0');
  if (end == std::string_view::npos) return Bad("the code page's name does not end", error);
  const std::string_view name = field.substr(0, end);
  if (name.empty()) return Bad("no code page name", error);
  if (!std::ranges::all_of(name, [](char c) { return c > 0x20 && c < 0x7F; })) {
    return Bad("the code page's name is not ASCII text", error);
  }
  const CodePage* codePage = CodePage::Named(name);
  if (codePage == nullptr) {
    return Fail(ErrorCode::kUnknownCodePage,
                "the code-page block names " + std::string(name) +
                    ", a code page this program does not hold",
                error);
  }
  *block = CodePageBlock{codePage, WordAt(afterCells, 12)};
  return true;
}

void AppendCodePageBlock(const CodePage& codePage, std::uint32_t checksum,
                         std::vector<std::uint32_t>* image) {
  const std::string_view name = codePage.name();
  std::vector<std::uint32_t> nameWords(name.size() / 4 + 1, 0);  // at least one NUL
  std::memcpy(nameWords.data(), name.data(), name.size());
  const auto size = static_cast<std::uint32_t>(kFixedBytes + 4 * nameWords.size());
  image->insert(image->end(), {kCodePageBlockTag, kCodePageBlockVersion, size, checksum});
  image->insert(image->end(), nameWords.begin(), nameWords.end());
}

}  // namespace velk
