// The loaded dictionary: a packed trie of cells, read in place and never written.
//
// File: magic, cell count N, root base, then N cells; all little-endian 32-bit words.
// Loading maps the file (platform/) and attaches its image (here); no cell is read at load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/cell.h"

namespace velk {

struct Dictionary {
  const Cell* cells = nullptr;  // N cells, or null while unloaded
  std::uint32_t cellCount = 0;  // 0 while unloaded
  std::uint32_t rootBase = NO_NODE;
};

// The one loaded dictionary. Written only by the functions below, on the user-interface
// thread, while no search runs; read by every search.
extern Dictionary dictionary;

// 0 at start: letters match either case. 1: bytes match exactly.
extern int caseSensitive;

// 1 when the file at path starts with DICT_MAGIC and a nonzero cell count (two ordinary
// 4-byte reads; nothing else is examined), else 0. Never changes the loaded dictionary.
int ValidateDictionaryFile(const char* path);

// Checks that an image holds a header and all the cells it announces. 1 if so; else 0 and
// the reason ("not a dictionary", "truncated: header says N cells, file holds M").
int CheckDictionaryImage(const void* data, std::size_t size, std::string* reason);

// Makes the image at data the loaded dictionary without copying it.
// REQUIRES: nothing loaded; data 4-byte aligned and alive until UnloadDictionary.
// Returns 1, or 0 with the reason and nothing loaded.
int AttachDictionaryImage(const void* data, std::size_t size, std::string* reason = nullptr);

// Maps the file at path (UTF-8) and attaches it. REQUIRES: nothing loaded.
// Returns 1, or 0 with the reason ("cannot open: ...", or as CheckDictionaryImage) having
// released whatever it obtained.
int LoadDictionary(const char* path, std::string* reason = nullptr);

// 1 while the loaded dictionary is the file as it was loaded (or an image in memory, or
// nothing); 0 with the reason when another program has written to the file or cut it short
// since. Its cells may then be wrong; pages cut off read as free cells, so walks still end
// and stay in bounds. Check before a search, and after one to know whether to trust it.
int CheckLoadedDictionary(std::string* reason);

// Releases the loaded dictionary, if any. Safe in any state, any number of times.
void UnloadDictionary();

}  // namespace velk
