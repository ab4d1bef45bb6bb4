// The system-wide default names the installed English dictionary, and the install puts
// Velk.htm beside it; the build tree's default does the same for the build tree.
#include "shell/bundled_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "shell/settings.h"

namespace velk {

QString BundledFolder() {
  const QString defaultDictionary = Settings::SystemDefaultDictionary();
  if (!defaultDictionary.isEmpty()) return QFileInfo(defaultDictionary).absolutePath();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' +
                         QStringLiteral(VELK_DATA_FROM_BIN));
}

QString HelpFilePath() { return BundledFolder() + QStringLiteral("/Velk.htm"); }

}  // namespace velk
