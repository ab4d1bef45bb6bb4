// The characters of one node of a UTF-8 dictionary, for the walks that count characters: a
// character is the path of its lead byte and its continuation bytes through one to four
// cells. Paths that are no UTF-8 (which no builder writes) are no characters.
#pragma once

#include <cstdint>

#include "engine/cell.h"
#include "engine/dictionary_image.h"
#include "engine/dictionary_labels.h"
#include "engine/node_transitions.h"
#include "velk/code_page.h"

namespace velk {

// One character step: its UTF-8, its code point and the cell of its last byte.
struct CharacterStep {
  Utf8Form form;
  char32_t character = 0;
  Cell cell = 0;
};

// The cell that the bytes of form lead to from the node at base, else 0.
inline Cell CharacterTransition(const DictionaryImage& image, std::uint32_t base,
                                const Utf8Form& form) {
  Cell cell = 0;
  for (int k = 0; k < form.length; ++k) {
    if (k > 0) base = CellChild(cell);
    cell =
        Transition(image.cells, image.cellCount, base, static_cast<unsigned char>(form.bytes[k]));
    if (cell == 0) return 0;
  }
  return cell;
}

namespace character_walk {

// How many continuation bytes follow lead byte c; -1 when c leads no character.
inline int ContinuationsAfter(unsigned c) {
  if (c < 0x80) return 0;
  if (c >= 0xC2 && c <= 0xDF) return 1;
  if (c >= 0xE0 && c <= 0xEF) return 2;
  if (c >= 0xF0 && c <= 0xF4) return 3;
  return -1;
}

// Whether u, decoded from a lead byte and length continuation bytes, is a character: not an
// overlong form, a surrogate or past U+10FFFF.
inline bool IsCharacter(char32_t u, int length) {
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  return u >= kLeast[length] && (u < 0xD800 || u > 0xDFFF) && u <= 0x10FFFF;
}

template <typename Take>
void Continue(const DictionaryImage& image, const DictionaryLabels& labels, CharacterStep& step,
              Cell cell, int left, Take& take) {
  if (left == 0) {
    step.cell = cell;
    if (IsCharacter(step.character, step.form.length)) {
      take(static_cast<const CharacterStep&>(step));
    }
    return;
  }
  const std::uint32_t base = CellChild(cell);
  const char32_t before = step.character;
  const auto next = [&](unsigned c, Cell child) {
    if (c < 0x80 || c > 0xBF) return;
    step.form.bytes[step.form.length++] = static_cast<char>(c);
    step.character = (before << 6) | (c & 0x3F);
    Continue(image, labels, step, child, left - 1, take);
    --step.form.length;
  };
  if (labels.links.empty()) {
    for (unsigned c = 0x80; c <= 0xBF; ++c) {
      const Cell child = Transition(image.cells, image.cellCount, base, c);
      if (child != 0) next(c, child);
    }
  } else {
    ForEachTransition(image, labels, base, next);
  }
}

}  // namespace character_walk

// Calls take(step) for each character of the node at base, in ascending code point order
// (which is the byte order of their UTF-8). REQUIRES: as ForEachTransition.
template <typename Take>
void ForEachCharacter(const DictionaryImage& image, const DictionaryLabels& labels,
                      std::uint32_t base, Take take) {
  ForEachTransition(image, labels, base, [&](unsigned c, Cell cell) {
    const int left = character_walk::ContinuationsAfter(c);
    if (left < 0) return;
    CharacterStep step;
    step.form.bytes[0] = static_cast<char>(c);
    step.form.length = 1;
    static constexpr unsigned kLeadBits[4] = {0x7F, 0x1F, 0x0F, 0x07};
    step.character = c & kLeadBits[left];
    character_walk::Continue(image, labels, step, cell, left, take);
  });
}

}  // namespace velk
