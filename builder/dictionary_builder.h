// The dictionary compiler: words -> minimal word graph -> packed cells -> file image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "builder/word_graph.h"
#include "velk/code_page.h"
#include "velk/dictionary.h"
#include "velk/error.h"

namespace velk {

struct BuildStats {
  std::size_t words = 0;        // distinct words
  std::size_t nodes = 0;        // nodes of the minimal graph that have transitions
  std::size_t transitions = 0;  // transitions of the minimal graph (the floor of cells)
  std::size_t cells = 0;        // cells written (N)
};

// The language a dictionary says it is in: a BCP 47 tag ("ru") and its English name
// ("Russian", UTF-8). An empty tag says none.
struct DictionaryLanguage {
  std::string tag;
  std::string name;
};

// Builds the file image (as little-endian 32-bit words) of a dictionary of words (bytes of
// codePage, 1-255 bytes, no NUL; any order; duplicates merged): header and cells, and, for a
// code page other than Windows-1252 or a language, the code-page block that names them. A
// Windows-1252 file without a language carries no block, so that it is byte for byte what it
// was before there were other code pages and every reader of that layout reads it.
// Deterministic. Returns false with a reason when a word breaks those rules or, in UTF-8, is
// not UTF-8 (kInvalidWord), the graph does not fit the format (kTooLarge), codePage is not one
// of CodePage::Supported() nor UTF-8 (kUnknownCodePage), or the language's tag is not well formed or its name is empty, longer
// than 127 bytes or not printable UTF-8 (kInvalidLanguage).
bool BuildDictionaryImage(std::vector<std::string> words, std::vector<std::uint32_t>* image,
                          BuildStats* stats, Error* error,
                          const CodePage& codePage = CodePage::Windows1252(),
                          const DictionaryLanguage& language = {});

// The file image of a word graph that WordGraphBuilder made of words (bytes of codePage, as
// BuildDictionaryImage takes them), as BuildDictionaryImage writes it; moreFields (whole
// fields of the code-page block, such as the compound field) go into its block, which the
// file then always has.
bool PackDictionaryImage(const WordGraph& graph, std::size_t words,
                         std::vector<std::uint32_t>* image, BuildStats* stats, Error* error,
                         const CodePage& codePage, const DictionaryLanguage& language,
                         std::span<const std::uint32_t> moreFields = {});

}  // namespace velk
