// The checksum of a dictionary's header and cells that its code-page block records.
#pragma once

#include <cstdint>
#include <span>

#include "velk/dictionary.h"

namespace velk {

// The CRC-32 (zlib's) of a header and cells, as the file holds them.
std::uint32_t HeaderAndCellsChecksum(std::span<const std::uint32_t> headerAndCells);

// The same of an open dictionary, to compare with dictionary.recordedChecksum(). Reads every
// cell.
std::uint32_t HeaderAndCellsChecksum(const Dictionary& dictionary);

}  // namespace velk
