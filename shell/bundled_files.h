// The files that come with the program: the dictionaries and Velk.htm, in one folder.
#pragma once

#include <QList>
#include <QString>

namespace velk {

// The folder of the bundled dictionaries: that of the system-wide default dictionary, else
// the data folder of an install beside this program.
QString BundledFolder();

// Velk.htm in the bundled folder.
QString HelpFilePath();

struct BundledDictionary {
  QString name;  // what the user picks: "English", "Norwegian bokmaal"
  QString path;
};

// The dictionaries in the bundled folder, by name.
QList<BundledDictionary> BundledDictionaries();

// The name a dictionary file goes by: its file name without ".bin", capitalised, with
// spaces for hyphens.
QString DictionaryName(const QString& path);

}  // namespace velk
