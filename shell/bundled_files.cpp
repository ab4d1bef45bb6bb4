// The system-wide default names the installed English dictionary, and the install puts
// Velk.htm beside it; the build tree's default does the same for the build tree.
#include "shell/bundled_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "shell/settings.h"

namespace velk {

QString BundledFolder() {
  const QString defaultDictionary = Settings::SystemDefaultDictionary();
  if (!defaultDictionary.isEmpty()) return QFileInfo(defaultDictionary).absolutePath();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' +
                         QStringLiteral(VELK_DATA_FROM_BIN));
}

QString HelpFilePath() { return BundledFolder() + QStringLiteral("/Velk.htm"); }

QList<BundledDictionary> BundledDictionaries() {
  QList<BundledDictionary> found;
  const QDir folder(BundledFolder());
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.bin")}, QDir::Files)) {
    found.append({DictionaryName(file.filePath()), file.absoluteFilePath()});
  }
  std::sort(found.begin(), found.end(), [](const BundledDictionary& a, const BundledDictionary& b) {
    return QString::localeAwareCompare(a.name, b.name) < 0;
  });
  return found;
}

QString DictionaryName(const QString& path) {
  QString name = QFileInfo(path).completeBaseName().replace(u'-', u' ');
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace velk
