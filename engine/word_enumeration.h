// Every word of the loaded dictionary, in byte order (strcmp on the code-page bytes).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace velk {

// Calls visit with each word (a path whose last cell has END_OF_WORD), a word before its
// extensions and then by ascending byte. Paths are followed to 255 bytes at most, so a
// looping file ends.
void ForEachWord(const std::function<void(std::string_view word)>& visit);

}  // namespace velk
