// "Load dictionary": choose a file, check it, then replace the current dictionary with it.
#pragma once

namespace velk {

// Cancelled: nothing changes. Not a dictionary: an error box, nothing changes. Valid but
// failing to load: an error box, and no dictionary is loaded (the old one is gone).
void LoadDictionaryCommand();

}  // namespace velk
