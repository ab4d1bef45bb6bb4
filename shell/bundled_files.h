// The files that come with the program: the dictionaries and Velk.htm, in one folder.
#pragma once

#include <QList>
#include <QString>

namespace velk {

// The folder of the bundled dictionaries: that of the system-wide default dictionary, else
// the data folder of an install beside this program.
QString BundledFolder();

// The help page in the bundled folder: Velk_LANGUAGE.htm for the first of the user's languages
// that has one (before English), else Velk.htm.
QString HelpFilePath();

struct BundledDictionary {
  QString name;  // what the user picks: "Greek", "English (english-huge)"
  QString path;
};

// The installed dictionaries (the user's own, then the install's) that open, by name: the
// language the file records, else a name made of the file's; where two share a name, each
// also names its file.
QList<BundledDictionary> BundledDictionaries();

// The name of a dictionary file without a recorded language: its file name without ".bin",
// capitalised, with spaces for hyphens ("Norwegian bokmaal").
QString NameOfFile(const QString& path);

}  // namespace velk
