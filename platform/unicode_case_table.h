// The generated table behind unicode_case.h: every character whose simple lower or upper case
// mapping is another, by ascending code point.
#pragma once

#include <cstddef>

namespace velk {

struct CaseMapping {
  char32_t character, lower, upper;
};

extern const CaseMapping kCaseMappings[];
extern const std::size_t kCaseMappingCount;

}  // namespace velk
