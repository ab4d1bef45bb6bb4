// The order of the results: the dictionary's byte order, or its language's alphabetical
// order (View > Alphabetical order).
#pragma once

#include "shell/search_runner.h"
#include "velk/dictionary.h"

namespace velk {

// How the runner orders a list of dictionary's words: byte order, or by the collation of the
// dictionary's language when alphabetical (byte order again should ICU fail).
SearchRunner::Ordering ResultOrdering(const Dictionary& dictionary, bool alphabetical);

}  // namespace velk
