// The dictionary compiler: words -> minimal word graph -> packed cells -> file image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velk {

// The longest word a dictionary holds: the engine follows paths of up to 255 bytes.
inline constexpr std::size_t kMaxWordBytes = 255;

struct BuildStats {
  std::size_t words = 0;        // distinct words
  std::size_t nodes = 0;        // nodes of the minimal graph that have transitions
  std::size_t transitions = 0;  // transitions of the minimal graph (the floor of cells)
  std::size_t cells = 0;        // cells written (N)
};

// Builds the file image (header + cells, as little-endian 32-bit words) of a dictionary of
// words (code-page bytes, 1-255 bytes, no NUL; any order; duplicates merged). Deterministic.
// Returns false with a reason when a word breaks those rules or the graph does not fit the
// format.
bool BuildDictionaryImage(std::vector<std::string> words, std::vector<std::uint32_t>* image,
                          BuildStats* stats, std::string* error);

}  // namespace velk
