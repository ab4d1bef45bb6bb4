// The files that come with the program: the dictionaries and Velk.htm, in one folder.
#pragma once

#include <QString>

namespace velk {

// The folder of the bundled dictionaries: that of the system-wide default dictionary, else
// the data folder of an install beside this program.
QString BundledFolder();

// Velk.htm in the bundled folder.
QString HelpFilePath();

}  // namespace velk
