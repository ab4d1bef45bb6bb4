// The commands that run on the user-interface thread at once. Load dictionary and the two
// background searches have files of their own.
#pragma once

namespace velk {

// False, after telling the user, when another program has changed the loaded dictionary's
// file since it was loaded: its answers could then be wrong until it is loaded again.
bool DictionaryFileUnchanged();

// "This word exists" or "This word does not exist" in the results box, under "Results".
void CheckExistence();

// Follows the case switch: pressed, letters match either case; released, case matters.
void SwitchCaseSensitivity(bool pressed);

// The results box's selection to the clipboard; nothing selected leaves it unchanged.
void CopyToClipboard();

// The clipboard's text replaces the word box's selection (or goes in at the cursor).
void PasteFromClipboard();

// Opens Velk.htm in the desktop's browser. Silent when there is no viewer.
void OpenHelp();

}  // namespace velk
