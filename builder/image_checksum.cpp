#include "builder/image_checksum.h"

#include <zlib.h>

#include "engine/cell.h"
#include "engine/dictionary_image.h"
#include "engine/file_format.h"

namespace velk {
namespace {

// Words as their little-endian bytes, which is how the file and memory hold them.
uLong Crc(uLong crc, std::span<const std::uint32_t> words) {
  return crc32_z(crc, reinterpret_cast<const Bytef*>(words.data()), words.size_bytes());
}

}  // namespace

std::uint32_t HeaderAndCellsChecksum(std::span<const std::uint32_t> headerAndCells) {
  return static_cast<std::uint32_t>(Crc(crc32_z(0, Z_NULL, 0), headerAndCells));
}

std::uint32_t HeaderAndCellsChecksum(const Dictionary& dictionary) {
  const DictionaryImage& image = ImageOf(dictionary);
  std::uint32_t header[kHeaderBytes / sizeof(Cell)];
  header[kMagicOffset / 4] = kDictionaryMagic;
  header[kCellCountOffset / 4] = image.cellCount;
  header[kRootBaseOffset / 4] = image.rootBase;
  const uLong crc = Crc(crc32_z(0, Z_NULL, 0), header);
  return static_cast<std::uint32_t>(Crc(crc, {image.cells, image.cellCount}));
}

}  // namespace velk
