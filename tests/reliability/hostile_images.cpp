#include "tests/reliability/hostile_images.h"

#include <random>

#include "engine/cell.h"
#include "tests/support/hand_packed_cells.h"
#include "tests/support/test_support.h"

namespace velk::test {

Image AncestorLoopImage() {
  // Root at 0, the node after "c" at 1, the node after "ca" at 2.
  std::vector<std::uint32_t> cells(2 + 't' + 1, 0);
  cells['c'] = MakeCell('c', false, 1);
  cells[1 + 'a'] = MakeCell('a', false, 2);
  cells[2 + 't'] = MakeCell('t', true, 1);
  return ImageOfCells(0, cells);
}

Image CaseLoopImage() {
  std::vector<std::uint32_t> cells('z' + 1, 0);
  cells['A'] = MakeCell('A', false, 0);
  cells['a'] = MakeCell('a', false, 0);
  cells['z'] = MakeCell('z', true, kNoNode);
  return ImageOfCells(0, cells);
}

Image CaseLadderImage(int length) {
  std::vector<std::uint32_t> cells(256 * (length + 1), 0);
  for (int i = 0; i < length; ++i) {
    const std::uint32_t next = 256 * (i + 1);
    cells[256 * i + 'A'] = MakeCell('A', false, next);
    cells[256 * i + 'a'] = MakeCell('a', false, next);
  }
  cells[256 * length + 'y'] = MakeCell('y', true, kNoNode);
  return ImageOfCells(0, cells);
}

Image CaseTrapImage(int length) {
  // The ladder's nodes at bases 256, 512, ...; the path's at 256 * (length + 2), ...
  const std::uint32_t path = 256 * (length + 2);
  std::vector<std::uint32_t> cells(path + 256 * (length + 1), 0);
  cells['a'] = MakeCell('a', false, 256);
  cells['A'] = MakeCell('A', false, path);
  for (int i = 1; i < length; ++i) {
    cells[256 * i + 'A'] = MakeCell('A', false, 256 * (i + 1));
    cells[256 * i + 'a'] = MakeCell('a', false, 256 * (i + 1));
  }
  for (int i = 0; i < length; ++i) {
    cells[path + 256 * i + 'a'] = MakeCell('a', false, path + 256 * (i + 1));
  }
  cells[path + 256 * length + 'y'] = MakeCell('y', true, kNoNode);
  return ImageOfCells(0, cells);
}

Image LongChainImage(std::uint32_t length) {
  // The node at base b has its 'a' at b + 'a', leading to the node at b + 1.
  std::vector<std::uint32_t> cells(length + 'a', 0);
  for (std::uint32_t b = 0; b < length; ++b) cells[b + 'a'] = MakeCell('a', false, b + 1);
  cells.back() |= kEndOfWord;
  return ImageOfCells(0, cells);
}

Image TopBaseImage() {
  constexpr std::uint32_t kTop = kNoNode - 1;
  std::vector<std::uint32_t> cells(kTop + 256, 0);
  // The node after "a" at kTop - 10, so that its 'b' falls between the root's cells.
  cells[kTop + 'a'] = MakeCell('a', false, kTop - 10);
  cells[kTop - 10 + 'b'] = MakeCell('b', true, kNoNode);
  cells[kTop + 'z'] = MakeCell('z', true, kNoNode);
  cells[kTop + 0xFF] = MakeCell(0xFF, true, kNoNode);
  return ImageOfCells(kTop, cells);
}

Image TopBaseBeyondTheEndImage() {
  std::vector<std::uint32_t> cells(300, 0);
  for (unsigned i = 1; i < cells.size(); ++i) cells[i] = MakeCell(i & 0xFF, true, 0);
  return ImageOfCells(kNoNode - 1, cells);
}

Image LastCellImage(bool beyondEnd) {
  std::vector<std::uint32_t> cells(1 + 'q' + (beyondEnd ? 0 : 1), 0);
  cells['q'] = MakeCell('q', true, kNoNode);  // root 0 would take it; root 1 must not
  if (!beyondEnd) cells[1 + 'q'] = MakeCell('q', true, kNoNode);
  return ImageOfCells(1, cells);
}

Image RandomDenseImage(unsigned seed, std::uint32_t nodes) {
  std::mt19937 random(seed);
  std::vector<std::uint32_t> cells(256 * nodes, 0);
  for (std::uint32_t node = 0; node < nodes; ++node) {
    for (unsigned c = 1; c < 256; ++c) {
      const std::uint32_t pick = random() % (nodes + 1);
      const std::uint32_t child = pick == nodes ? kNoNode : 256 * pick;
      cells[256 * node + c] = MakeCell(c, random() % 8 == 0, child) | (random() & 0x100);
    }
  }
  return ImageOfCells(0, cells);
}

}  // namespace velk::test
