// The system-wide default names the installed English dictionary, and the install puts
// Velk.htm beside it; the build tree's default does the same for the build tree.
#include "shell/bundled_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>
#include <string_view>

#include "shell/settings.h"
#include "velk/dictionary.h"

namespace velk {

QString BundledFolder() {
  const QString defaultDictionary = Settings::systemDefaultDictionary();
  if (!defaultDictionary.isEmpty()) return QFileInfo(defaultDictionary).absolutePath();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' +
                         QStringLiteral(VELK_DATA_FROM_BIN));
}

QString HelpFilePath() { return BundledFolder() + QStringLiteral("/Velk.htm"); }

QList<BundledDictionary> BundledDictionaries() {
  QList<BundledDictionary> found;
  const QDir folder(BundledFolder());
  Error error;
  for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.bin")}, QDir::Files)) {
    const std::optional<Dictionary> dictionary =
        Dictionary::Open(QFile::encodeName(file.absoluteFilePath()).toStdString(), &error);
    if (!dictionary) continue;
    const std::string_view language = dictionary->languageName();
    found.append({language.empty()
                      ? NameOfFile(file.filePath())
                      : QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())),
                  file.absoluteFilePath()});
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
