// Validating, loading and unloading the dictionary.
#include "engine/dictionary.h"

#include <bit>
#include <cstring>

#include "engine/dictionary_labels.h"
#include "platform/file_map.h"

static_assert(std::endian::native == std::endian::little,
              "cells are read in place as little-endian words");

namespace velk {

Dictionary dictionary;
int caseSensitive = 0;

namespace {

// The file mapping behind the loaded dictionary; empty when the image came from memory.
MappedFile loadedFile;

std::uint32_t WordAt(const unsigned char* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

int ValidateDictionaryFile(const char* path) {
  unsigned char header[8];
  if (ReadFileStart(path, header, sizeof header, nullptr) != long{sizeof header}) return 0;
  return WordAt(header) == DICT_MAGIC && WordAt(header + 4) != 0 ? 1 : 0;
}

int CheckDictionaryImage(const void* data, std::size_t size, std::string* reason) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (size < 8 || WordAt(bytes) != DICT_MAGIC || WordAt(bytes + 4) == 0) {
    if (reason) *reason = "not a dictionary";
    return 0;
  }
  const std::uint64_t announced = WordAt(bytes + 4);
  const std::uint64_t held = size < kHeaderBytes ? 0 : (size - kHeaderBytes) / sizeof(Cell);
  if (held < announced) {
    if (reason) {
      *reason = "truncated: header says " + std::to_string(announced) + " cells, file holds " +
                std::to_string(held);
    }
    return 0;
  }
  return 1;
}

int AttachDictionaryImage(const void* data, std::size_t size, std::string* reason) {
  if (!CheckDictionaryImage(data, size, reason)) return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  dictionary.cellCount = WordAt(bytes + 4);
  dictionary.rootBase = WordAt(bytes + 8);
  dictionary.cells = reinterpret_cast<const Cell*>(bytes + kHeaderBytes);
  ForgetDictionaryLabels();
  return 1;
}

int LoadDictionary(const char* path, std::string* reason) {
  MappedFile file;
  std::string why;
  if (!MapFileReadOnly(path, &file, &why)) {
    if (reason) *reason = "cannot open: " + why;
    return 0;
  }
  if (!AttachDictionaryImage(file.data, file.size, reason)) {
    UnmapFile(&file);
    return 0;
  }
  loadedFile = file;
  return 1;
}

int CheckLoadedDictionary(std::string* reason) {
  if (!MappedFileChanged(loadedFile)) return 1;
  if (reason) *reason = "changed on disk since it was loaded";
  return 0;
}

void UnloadDictionary() {
  UnmapFile(&loadedFile);
  dictionary = Dictionary{};
  ForgetDictionaryLabels();
}

}  // namespace velk
