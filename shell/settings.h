// What the program remembers between runs, in QSettings "Velk"/"Velk" (user scope; a
// system-wide file in XDG_CONFIG_DIRS supplies the default dictionary): the last dictionary
// under "dicname", the window's size and position, and the dictionaries loaded lately.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velk {

class Settings {
 public:
  static constexpr int kMaxRecentDictionaries = 6;

  // The user's values, else the system-wide default dictionary, else empty ones. A value of
  // the wrong type counts as none.
  static Settings load();

  // Writes every value to the user's settings, an empty path included. Silent on failure.
  void save() const;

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
};

}  // namespace velk
