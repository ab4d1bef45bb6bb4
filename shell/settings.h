// What the program remembers between runs, in QSettings "Velk"/"Velk" (user scope; a
// system-wide file in XDG_CONFIG_DIRS supplies the default dictionary): the last dictionary
// under "dicname", the window's size and position, the dictionaries loaded lately, the case
// rule and the order of the results.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velk {

class Settings {
 public:
  static constexpr int kMaxRecentDictionaries = 6;

  // The user's values, else the system-wide ones, else empty ones. A file that cannot be read
  // is skipped alone, and problems says why; a value of the wrong type counts as none.
  static Settings load();

  // Writes every value to the user's settings, an empty path included. Returns empty on
  // success, else why nothing was saved, naming the file.
  QString save() const;

  // The system-wide default dictionary (the installed English one), or empty.
  static QString systemDefaultDictionary();

  // Puts path first among the recent dictionaries, once, keeping at most
  // kMaxRecentDictionaries.
  void addRecentDictionary(const QString& path);

  // The path of the current dictionary, or of the remembered one; empty when there is none.
  // No length limit: any path the file system takes is kept whole.
  QString dictionaryPath;
  QByteArray windowGeometry;       // QWidget::saveGeometry's; empty before the first run
  QStringList recentDictionaries;  // newest first
  bool exactCase = false;          // the case switch released: letters must match in case
  bool alphabetical = false;       // results in the language's order, not in byte order
  QStringList problems;            // not saved: the files load skipped, and why
};

}  // namespace velk
