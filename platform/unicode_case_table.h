// The generated tables behind unicode_case.h: for each character below kCaseEnd, the offsets
// to its lower and upper case where Unicode's simple mappings pair the two both ways (0 where
// they do not), in blocks of kCaseBlockSize characters.
#pragma once

#include <cstdint>

namespace velk {

struct CaseDeltas {
  std::int32_t lower, upper;
};

inline constexpr char32_t kCaseEnd = 0x20000;
inline constexpr int kCaseBlockSize = 128;
inline constexpr int kCaseBlocks = kCaseEnd / kCaseBlockSize;

extern const std::uint16_t kCaseBlockOf[kCaseBlocks];  // each block's in kCaseDeltas
extern const CaseDeltas kCaseDeltas[][kCaseBlockSize];

}  // namespace velk
