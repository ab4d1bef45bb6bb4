// Fuzz target: the code-page block after a file's cells, and what opening makes of it. A file
// is refused with a reason or opens in a code page the program holds; a file that has a
// block is never read as one without: marked in cell 0, it opens only with its block, and a
// header whose count no longer fits the block is refused.
//
// Input: byte 0 the settings (bit 0 puts the marker in cell 0; bit 1 writes the block's size
// at +8; bit 2 adds a copy of the header before the check; bit 3 ends the block with a check
// made anew, so that most inputs pass it and the time goes into the fields), byte 1 the
// number of cells less one (0-15), then the cells, then the block.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cell.h"
#include "engine/code_page_block.h"
#include "fuzz/fuzz_require.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk::fuzz {
namespace {

constexpr std::size_t kMaxOlderBlockBytes = 264;  // the end finder's reach without the copy

void PutWord(std::string* bytes, std::uint32_t word) {
  bytes->append(reinterpret_cast<const char*>(&word), sizeof word);
}

void SetWord(std::string* bytes, std::size_t offset, std::uint32_t word) {
  std::memcpy(bytes->data() + offset, &word, sizeof word);
}

// The file the input describes.
std::string FileOf(const std::uint8_t* data, std::size_t size) {
  const unsigned settings = data[0];
  const std::uint32_t cells = 1 + data[1] % 16;
  std::string file;
  PutWord(&file, kDictionaryMagic);
  PutWord(&file, cells);
  PutWord(&file, 0);
  std::string given(reinterpret_cast<const char*>(data) + 2, size - 2);
  given.resize(std::max<std::size_t>(given.size(), 4 * cells), '\0');
  file += given.substr(0, 4 * cells);
  if ((settings & 1) != 0) SetWord(&file, kHeaderBytes, kBlockMarker);
  std::string block = given.substr(4 * cells);
  block.resize((block.size() + 3) / 4 * 4, '\0');
  if ((settings & 4) != 0) {
    PutWord(&block, kHeaderFieldTag);
    PutWord(&block, 16);
    PutWord(&block, cells);
    PutWord(&block, 0);
  }
  if ((settings & 8) != 0) {
    PutWord(&block, kBlockCheckFieldTag);
    PutWord(&block, 12);
    PutWord(&block, 0);
  }
  if ((settings & 2) != 0 && block.size() >= 12) {
    SetWord(&block, 8, static_cast<std::uint32_t>(block.size()));
  }
  if ((settings & 8) != 0) {
    const auto* bytes = reinterpret_cast<const Bytef*>(block.data());
    SetWord(&block, block.size() - 4,
            static_cast<std::uint32_t>(crc32_z(0, bytes, block.size() - 12)));
  }
  file += block;
  return file;
}

// Reads the block of file as opening does, on a copy of exactly its size, which the block's
// views then view.
bool Read(const std::string& file, std::vector<char>* copy, std::optional<CodePageBlock>* block,
          Error* error) {
  copy->assign(file.begin(), file.end());
  return ReadCodePageBlock({copy->data(), copy->size()}, block, error);
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  if (size < 2 || size > 4096) return 0;
  const std::string file = fuzz::FileOf(data, size);
  std::vector<char> copy;
  std::optional<CodePageBlock> block;
  Error error;
  if (!fuzz::Read(file, &copy, &block, &error)) {
    fuzz::Require(!error.message.empty(), "a refused block says why");
    fuzz::Require(error.code == ErrorCode::kBadCodePageBlock ||
                      error.code == ErrorCode::kUnknownBlockVersion ||
                      error.code == ErrorCode::kUnknownCodePage ||
                      error.code == ErrorCode::kDamagedHeader,
                  "a refused block names a fault of the block or the header");
    return 0;
  }
  const bool marked = std::memcmp(file.data() + kHeaderBytes, &kBlockMarker, 4) == 0;
  fuzz::Require(!marked || block, "a file marked in cell 0 opens only with its block");
  if (block) {
    fuzz::Require(CodePage::Named(block->codePage->name()) == block->codePage,
                  "the block's code page is one the program holds");
    fuzz::Require(block->languageTag.empty() == block->languageName.empty(),
                  "a language has a tag and a name");
    fuzz::Require(block->languageTag.empty() || WellFormedLanguageTag(block->languageTag),
                  "the language tag is well formed");
    fuzz::Require(block->languageName.empty() || ValidLanguageName(block->languageName),
                  "the language name is valid");
  }

  // Another count in the header: the block no longer follows the cells, and a file that
  // has a block is never read as one without.
  const std::uint32_t cells = 1 + data[1] % 16;
  const std::size_t blockBytes = file.size() - kHeaderBytes - 4 * cells;
  if (block && (marked || (block->checked && blockBytes <= fuzz::kMaxOlderBlockBytes))) {
    for (const std::uint32_t other : {cells - 1, cells + 1}) {
      if (other == 0 || kHeaderBytes + 4 * std::size_t{other} > file.size()) continue;
      std::string damaged = file;
      fuzz::SetWord(&damaged, 4, other);
      std::vector<char> otherCopy;
      std::optional<CodePageBlock> read;
      Error why;
      fuzz::Require(!fuzz::Read(damaged, &otherCopy, &read, &why),
                    "a header with another count is refused");
    }
  }

  // Opening says the same, and the dictionary answers. Opening also reads the fields that
  // the block reader leaves to others (check rules, compound parts), and may refuse them.
  std::vector<std::uint32_t> aligned((file.size() + 3) / 4);
  std::memcpy(aligned.data(), file.data(), file.size());
  Error opened;
  const std::optional<Dictionary> dictionary =
      Dictionary::Attach(aligned.data(), file.size(), &opened);
  if (!dictionary) {
    fuzz::Require(opened.code == ErrorCode::kBadCodePageBlock &&
                      (opened.message.starts_with("bad code-page block: check rules ") ||
                       opened.message.starts_with("bad code-page block: compound field ")),
                  "a block that reads opens, but for a bad field of check rules or compounds");
    return 0;
  }
  // The page's letter cases follow the language (Windows-1254 pairs I with i outside Turkish).
  const CodePage* expected =
      block ? &block->codePage->ForLanguage(dictionary->languageTag()) : &CodePage::Windows1252();
  fuzz::Require(&dictionary->codePage() == expected, "the dictionary is in the block's code page");
  WordExists(*dictionary, "ab", CaseMode::kEitherCase);
  return 0;
}
