// Opening a dictionary: mapping the file (platform/) and attaching its image.
#include "velk/dictionary.h"

#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/cell.h"
#include "engine/check_rules.h"
#include "engine/code_page_block.h"
#include "engine/compound_rules.h"
#include "engine/dictionary_image.h"
#include "engine/dictionary_labels.h"
#include "engine/error_report.h"
#include "engine/file_format.h"
#include "platform/file_map.h"
#include "platform/bus_fault_guard.h"

static_assert(std::endian::native == std::endian::little,
              "cells are read in place as little-endian words");

namespace velk {

// Everything a dictionary holds: kept on the heap, so that moving a dictionary moves a
// pointer and the once-flag of its labels stays where the searches look.
struct Dictionary::State {
  DictionaryImage image;
  const CodePage* codePage = &CodePage::Windows1252();
  std::optional<std::uint32_t> recordedChecksum;
  std::string_view languageTag;  // views the image, as the block holds it
  std::string_view languageName;
  CompoundRules compounds;  // views the image; none for a file without the field
  CheckRules checkRules;    // the same
  MappedFile file;          // empty when the image came from memory
  std::once_flag labelsFound;
  DictionaryLabels labels;               // valid once labelsFound has run
  std::atomic<bool> labelsReady{false};  // set once labelsFound has run
  // Node visits that the searches may still make by probing every byte before the labels are
  // found: about what finding them costs (a visit probes 255 bytes, the pass reads each cell).
  std::atomic<std::int64_t> probeVisitsLeft{static_cast<std::int64_t>(image.cellCount / 64)};

  ~State() { UnmapFile(&file); }
};

// Defined out of the class, so that their empty values stay local to this file.
struct DictionaryAccess {
  static const DictionaryImage& Image(const Dictionary& dictionary);
  static const DictionaryLabels& Labels(const Dictionary& dictionary);
  static const DictionaryLabels* LabelsIfFound(const Dictionary& dictionary);
  static bool SpendProbeVisits(const Dictionary& dictionary, std::int64_t visits);
  static const CompoundRules& Compounds(const Dictionary& dictionary);
  static const CheckRules& Checks(const Dictionary& dictionary);
};

const DictionaryImage& DictionaryAccess::Image(const Dictionary& dictionary) {
  static constexpr DictionaryImage kNone;
  return dictionary.state_ ? dictionary.state_->image : kNone;
}

const CompoundRules& DictionaryAccess::Compounds(const Dictionary& dictionary) {
  static constexpr CompoundRules kNone;
  return dictionary.state_ ? dictionary.state_->compounds : kNone;
}

const CheckRules& DictionaryAccess::Checks(const Dictionary& dictionary) {
  static constexpr CheckRules kNone;
  return dictionary.state_ ? dictionary.state_->checkRules : kNone;
}

const DictionaryLabels& DictionaryAccess::Labels(const Dictionary& dictionary) {
  static constexpr DictionaryLabels kNone;
  Dictionary::State* state = dictionary.state_.get();
  if (state == nullptr) return kNone;
  std::call_once(state->labelsFound, [&] {
    state->labels = FindLabels(dictionary);
    state->labelsReady.store(true, std::memory_order_release);
  });
  return state->labels;
}

bool DictionaryAccess::SpendProbeVisits(const Dictionary& dictionary, std::int64_t visits) {
  Dictionary::State* state = dictionary.state_.get();
  if (state == nullptr) return true;
  return state->probeVisitsLeft.fetch_sub(visits, std::memory_order_relaxed) - visits < 0;
}

const DictionaryLabels* DictionaryAccess::LabelsIfFound(const Dictionary& dictionary) {
  const Dictionary::State* state = dictionary.state_.get();
  if (state == nullptr) return &Labels(dictionary);
  return state->labelsReady.load(std::memory_order_acquire) ? &state->labels : nullptr;
}

namespace {

std::uint32_t WordAt(const unsigned char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Checks that an image holds a header and all the cells it announces; else says why.
bool CheckDictionaryImage(const unsigned char* bytes, std::size_t size, Error* error) {
  if (size < kIdentifyingBytes || WordAt(bytes + kMagicOffset) != kDictionaryMagic ||
      WordAt(bytes + kCellCountOffset) == 0) {
    return Fail(ErrorCode::kNotADictionary, "not a dictionary", error);
  }
  const std::uint64_t announced = WordAt(bytes + kCellCountOffset);
  const std::uint64_t held = size < kHeaderBytes ? 0 : (size - kHeaderBytes) / sizeof(Cell);
  if (held < announced) {
    return Fail(ErrorCode::kTruncated,
                "truncated: header says " + std::to_string(announced) + " cells, file holds " +
                    std::to_string(held),
                error);
  }
  // Bases are 22 bits: no cell names a base past kNoNode - 1, and a root beyond it and
  // within the cells would have transitions that no side table of the walks covers.
  const std::uint32_t rootBase = WordAt(bytes + kRootBaseOffset);
  if (rootBase > kNoNode && rootBase < announced) {
    return Fail(ErrorCode::kNotADictionary,
                "bad root base: " + std::to_string(rootBase) +
                    " is past the last base a cell can name (" + std::to_string(kNoNode - 1) + ")",
                error);
  }
  return true;
}

}  // namespace

Dictionary::Dictionary() = default;
Dictionary::~Dictionary() = default;
// A dictionary moved from is left empty: its state, mapping and all, goes with the move.
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;

std::optional<Dictionary> Dictionary::Attach(const void* data, std::size_t size, Error* error) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (!CheckDictionaryImage(bytes, size, error)) return std::nullopt;
  std::optional<CodePageBlock> block;
  if (!ReadCodePageBlock({reinterpret_cast<const char*>(bytes), size}, &block, error)) {
    return std::nullopt;
  }
  CompoundRules compounds;
  if (block && !block->compoundField.empty() &&
      !ReadCompoundField(block->compoundField, &compounds, error)) {
    return std::nullopt;
  }
  CheckRules checkRules;
  if (block && !block->checkRulesField.empty() &&
      !ReadCheckRulesField(block->checkRulesField, &checkRules, error)) {
    return std::nullopt;
  }
  Dictionary dictionary;
  dictionary.state_ = std::make_unique<State>();
  State& state = *dictionary.state_;
  state.compounds = compounds;
  state.checkRules = std::move(checkRules);
  if (block) {
    // The language's letter cases: a Swedish file in Windows-1254 still pairs I with i.
    state.codePage = &block->codePage->ForLanguage(block->languageTag);
    state.recordedChecksum = block->checksum;
    state.languageTag = block->languageTag;
    state.languageName = block->languageName;
  }
  state.image = {reinterpret_cast<const Cell*>(bytes + kHeaderBytes),
                 WordAt(bytes + kCellCountOffset), WordAt(bytes + kRootBaseOffset)};
  return dictionary;
}

std::optional<Dictionary> Dictionary::Open(const std::string& path, Error* error) {
  MappedFile file;
  std::string why;
  if (!MapFileReadOnly(path.c_str(), &file, &why)) {
    Fail(ErrorCode::kCannotOpen, "cannot open: " + why, error);
    return std::nullopt;
  }
  std::optional<Dictionary> dictionary = Attach(file.data, file.size, error);
  if (!dictionary) {
    UnmapFile(&file);
    return std::nullopt;
  }
  dictionary->state_->file = file;
  return dictionary;
}

bool Dictionary::Unchanged(Error* error) const {
  if (!state_ || !MappedFileChanged(state_->file)) return true;
  return Fail(ErrorCode::kChangedOnDisk, "changed on disk since it was loaded", error);
}

bool Dictionary::StillAt(const std::string& path) const {
  return Unchanged(nullptr) && !(state_ && MappedFileReplaced(state_->file, path.c_str()));
}

const CodePage& Dictionary::codePage() const {
  return state_ ? *state_->codePage : CodePage::Windows1252();
}

std::optional<std::uint32_t> Dictionary::recordedChecksum() const {
  return state_ ? state_->recordedChecksum : std::nullopt;
}

std::string_view Dictionary::languageTag() const {
  return state_ ? state_->languageTag : std::string_view();
}

std::string_view Dictionary::languageName() const {
  return state_ ? state_->languageName : std::string_view();
}

const DictionaryImage& ImageOf(const Dictionary& dictionary) {
  return DictionaryAccess::Image(dictionary);
}

const CompoundRules& CompoundRulesOf(const Dictionary& dictionary) {
  return DictionaryAccess::Compounds(dictionary);
}

const CheckRules& CheckRulesOf(const Dictionary& dictionary) {
  return DictionaryAccess::Checks(dictionary);
}

const DictionaryLabels& LabelsOf(const Dictionary& dictionary) {
  return DictionaryAccess::Labels(dictionary);
}

const DictionaryLabels* LabelsIfFound(const Dictionary& dictionary) {
  return DictionaryAccess::LabelsIfFound(dictionary);
}

bool SpendProbeVisits(const Dictionary& dictionary, std::int64_t visits) {
  return DictionaryAccess::SpendProbeVisits(dictionary, visits);
}

bool HandleDictionaryFault(const siginfo_t* info) {
  return info != nullptr && info->si_code > 0 && HandleLostPage(info->si_addr);
}

bool StartsLikeDictionaryFile(const std::string& path) {
  unsigned char header[kIdentifyingBytes];
  if (ReadFileStart(path.c_str(), header, sizeof header, nullptr) != long{sizeof header}) {
    return false;
  }
  return WordAt(header + kMagicOffset) == kDictionaryMagic &&
         WordAt(header + kCellCountOffset) != 0;
}

}  // namespace velk
