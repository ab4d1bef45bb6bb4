// The on-screen keyboard follows the word box: shown when it gains the focus, hidden when it
// loses it. On a desktop without an input method this does nothing.
#pragma once

namespace velk {

// REQUIRES: the word box exists. Ends with it.
void FollowWordBoxFocus();

}  // namespace velk
