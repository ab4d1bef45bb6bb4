// What the fuzz targets of long sessions share: small dictionaries built in memory, files in
// memory for input, and a dictionary file replaced as another program replaces it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "builder/dictionary_builder.h"

namespace velk::fuzz {

// The image of these code-page words; a failed build is a failure of the target.
std::vector<std::uint32_t> BuiltImage(const std::vector<std::string>& words, const CodePage& page,
                                      const DictionaryLanguage& language);

// The bytes of an image, as a file holds them.
std::string_view ImageBytes(const std::vector<std::uint32_t>& image);

void WriteAll(int fd, std::string_view bytes);

// Puts bytes at path: written over the file in place, or renamed over it.
void ReplaceFile(const std::string& path, std::string_view bytes, bool inPlace);

// A file in memory holding bytes, read from its start.
int MemoryFile(std::string_view bytes);

}  // namespace velk::fuzz
