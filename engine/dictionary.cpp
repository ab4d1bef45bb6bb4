// Opening a dictionary: mapping the file (platform/) and attaching its image.
#include "velk/dictionary.h"

#include <bit>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/cell.h"
#include "engine/code_page_block.h"
#include "engine/dictionary_labels.h"
#include "platform/file_map.h"

static_assert(std::endian::native == std::endian::little,
              "cells are read in place as little-endian words");

namespace velk {

// What a dictionary owns beside its cells: kept on the heap, so that moving a dictionary
// moves a pointer and the once-flag of its labels stays where the searches look.
struct Dictionary::Owned {
  MappedFile file;  // empty when the image came from memory
  std::once_flag labelsFound;
  DictionaryLabels labels;  // valid once labelsFound has run

  ~Owned() { UnmapFile(&file); }
};

namespace {

std::uint32_t WordAt(const unsigned char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Checks that an image holds a header and all the cells it announces; else says why.
bool CheckDictionaryImage(const unsigned char* bytes, std::size_t size, std::string* reason) {
  if (size < 8 || WordAt(bytes) != DICT_MAGIC || WordAt(bytes + 4) == 0) {
    if (reason) *reason = "not a dictionary";
    return false;
  }
  const std::uint64_t announced = WordAt(bytes + 4);
  const std::uint64_t held = size < kHeaderBytes ? 0 : (size - kHeaderBytes) / sizeof(Cell);
  if (held < announced) {
    if (reason) {
      *reason = "truncated: header says " + std::to_string(announced) + " cells, file holds " +
                std::to_string(held);
    }
    return false;
  }
  return true;
}

}  // namespace

Dictionary::Dictionary() : rootBase_(NO_NODE), codePage_(&CodePage::Windows1252()) {}
Dictionary::~Dictionary() = default;
// A dictionary moved from is left empty, not viewing cells whose mapping has gone with the
// move and may since have been released.
Dictionary::Dictionary(Dictionary&& other) noexcept
    : cells_(std::exchange(other.cells_, nullptr)),
      cellCount_(std::exchange(other.cellCount_, 0)),
      rootBase_(std::exchange(other.rootBase_, NO_NODE)),
      codePage_(std::exchange(other.codePage_, &CodePage::Windows1252())),
      recordedChecksum_(std::exchange(other.recordedChecksum_, std::nullopt)),
      languageTag_(std::exchange(other.languageTag_, {})),
      languageName_(std::exchange(other.languageName_, {})),
      owned_(std::move(other.owned_)) {}

Dictionary& Dictionary::operator=(Dictionary&& other) noexcept {
  Dictionary taken(std::move(other));
  std::swap(cells_, taken.cells_);
  std::swap(cellCount_, taken.cellCount_);
  std::swap(rootBase_, taken.rootBase_);
  std::swap(codePage_, taken.codePage_);
  std::swap(recordedChecksum_, taken.recordedChecksum_);
  std::swap(languageTag_, taken.languageTag_);
  std::swap(languageName_, taken.languageName_);
  std::swap(owned_, taken.owned_);
  return *this;
}

std::optional<Dictionary> Dictionary::Attach(const void* data, std::size_t size,
                                             std::string* reason) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (!CheckDictionaryImage(bytes, size, reason)) return std::nullopt;
  const std::size_t cellsEnd = kHeaderBytes + std::size_t{WordAt(bytes + 4)} * sizeof(Cell);
  std::optional<CodePageBlock> block;
  if (!ReadCodePageBlock({reinterpret_cast<const char*>(bytes) + cellsEnd, size - cellsEnd}, &block,
                         reason)) {
    return std::nullopt;
  }
  Dictionary dictionary;
  if (block) {
    dictionary.codePage_ = block->codePage;
    dictionary.recordedChecksum_ = block->checksum;
    dictionary.languageTag_ = block->languageTag;
    dictionary.languageName_ = block->languageName;
  }
  dictionary.cellCount_ = WordAt(bytes + 4);
  dictionary.rootBase_ = WordAt(bytes + 8);
  dictionary.cells_ = reinterpret_cast<const Cell*>(bytes + kHeaderBytes);
  dictionary.owned_ = std::make_unique<Owned>();
  return dictionary;
}

std::optional<Dictionary> Dictionary::Open(const std::string& path, std::string* reason) {
  MappedFile file;
  std::string why;
  if (!MapFileReadOnly(path.c_str(), &file, &why)) {
    if (reason) *reason = "cannot open: " + why;
    return std::nullopt;
  }
  std::optional<Dictionary> dictionary = Attach(file.data, file.size, reason);
  if (!dictionary) {
    UnmapFile(&file);
    return std::nullopt;
  }
  dictionary->owned_->file = file;
  return dictionary;
}

bool Dictionary::Unchanged(std::string* reason) const {
  if (!owned_ || !MappedFileChanged(owned_->file)) return true;
  if (reason) *reason = "changed on disk since it was loaded";
  return false;
}

const DictionaryLabels& LabelsOf(const Dictionary& dictionary) {
  static const DictionaryLabels kNone;
  Dictionary::Owned* owned = dictionary.owned_.get();
  if (owned == nullptr) return kNone;
  std::call_once(owned->labelsFound, [&] { owned->labels = FindLabels(dictionary); });
  return owned->labels;
}

bool ValidateDictionaryFile(const std::string& path) {
  unsigned char header[8];
  if (ReadFileStart(path.c_str(), header, sizeof header, nullptr) != long{sizeof header}) {
    return false;
  }
  return WordAt(header) == DICT_MAGIC && WordAt(header + 4) != 0;
}

}  // namespace velk
