// The on-screen keyboard follows the word box: shown when it gains the focus, hidden when it
// loses it. On a desktop without an input method this does nothing.
#pragma once

class QLineEdit;

namespace velk {

// Ends with the box.
void FollowFocus(QLineEdit* wordBox);

}  // namespace velk
