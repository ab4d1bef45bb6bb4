// The dictionary that the desktop program remembers, read without Qt.
#pragma once

#include <string>
#include <string_view>

namespace velk::cli {

struct RememberedDictionary {
  std::string path;          // empty when no settings file names one
  std::string settingsFile;  // the file that names it
};

// The "dicname" of the user's Velk settings ($XDG_CONFIG_HOME/Velk/Velk.conf), else of the
// system-wide defaults ($XDG_CONFIG_DIRS, default /etc/xdg).
RememberedDictionary FindRememberedDictionary();

// The value of key in the [General] section of an INI text as the desktop program's
// settings write it (optionally quoted, with backslash escapes); empty when absent.
std::string IniGeneralValue(std::string_view ini, std::string_view key);

}  // namespace velk::cli
