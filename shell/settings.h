// The one setting: the path of the last dictionary, under "dicname" in QSettings "Velk"/"Velk"
// (user scope; a system-wide file in XDG_CONFIG_DIRS supplies the default).
#pragma once

#include <QString>

namespace velk {

// The path of the current dictionary, or of the remembered one; empty when there is none.
// No length limit: any path the file system takes is kept whole.
extern QString dictionaryPath;

// Reads dictionaryPath: the user's value, else the system-wide default, else empty.
void LoadSettings();

// Writes dictionaryPath to the user's settings, an empty path included. Silent on failure.
void SaveSettings();

// The system-wide default dictionary (the installed English one), or empty.
QString SystemDefaultDictionary();

}  // namespace velk
