// Every word of a dictionary as a list. Apart from the rest of the support library, as it
// needs no GoogleTest: the fuzz targets use it too.
#pragma once

#include <string>
#include <vector>

#include "velk/dictionary.h"

namespace velk::test {

// Every word of the dictionary, in the order ForEachWord gives them.
std::vector<std::string> AllWords(const Dictionary& dictionary);

}  // namespace velk::test
