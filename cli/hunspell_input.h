// velk-cli build --hunspell: reading a hunspell dictionary and compiling its word forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builder/hunspell/form_compiler.h"

namespace velk::cli {

// The .aff of a .dic: the same path with .aff for .dic (or added when the name has no .dic).
std::string AffixFileBeside(const std::string& dicPath);

// Reads dicPath with the affix file affPath and compiles their forms, showing how far it has
// come on standard error when that is a terminal. Prints why and returns false on failure.
bool CompileHunspellFiles(const std::string& dicPath, const std::string& affPath,
                          hunspell::CompileOptions options, std::vector<std::uint32_t>* image,
                          hunspell::CompileResult* result);

}  // namespace velk::cli
