// The install puts Velk.htm beside the dictionaries; a system-wide default that names a
// dictionary by its path names their folder (the build tree's default does so).
#include "shell/bundled_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "shell/settings.h"
#include "velk/dictionary_lookup.h"

namespace velk {

QString BundledFolder() {
  const QString defaultDictionary = Settings::systemDefaultDictionary();
  // It may name a language instead ("en_GB"), which says nothing of a folder.
  if (defaultDictionary.contains(u'/')) return QFileInfo(defaultDictionary).absolutePath();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' +
                         QStringLiteral(VELK_DATA_FROM_BIN));
}

QString HelpFilePath() { return BundledFolder() + QStringLiteral("/Velk.htm"); }

QList<BundledDictionary> BundledDictionaries() {
  QList<BundledDictionary> found;
  for (const InstalledDictionary& installed : InstalledDictionaries(DictionaryFolders())) {
    const QString path = QFile::decodeName(installed.path.c_str());
    found.append({installed.languageName.empty() ? NameOfFile(path)
                                                 : QString::fromStdString(installed.languageName),
                  path});
  }
  QHash<QString, int> uses;
  for (const BundledDictionary& bundled : found) ++uses[bundled.name];
  for (BundledDictionary& bundled : found) {
    if (uses[bundled.name] > 1)
      bundled.name += QStringLiteral(" (%1)").arg(QFileInfo(bundled.path).completeBaseName());
  }
  std::sort(found.begin(), found.end(), [](const BundledDictionary& a, const BundledDictionary& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return found;
}

QString NameOfFile(const QString& path) {
  QString name = QFileInfo(path).completeBaseName().replace(u'-', u' ');
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace velk
