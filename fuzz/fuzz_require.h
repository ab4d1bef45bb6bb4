// What a fuzz target does when a property it checks fails.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace velk::fuzz {

// Says which property failed and aborts, so that libFuzzer (or the corpus replay) reports
// the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", property);
  std::abort();
}

}  // namespace velk::fuzz
