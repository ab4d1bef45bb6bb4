// The settings, through QSettings.
#include "shell/settings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <string>

#include "platform/file_kind.h"
#include "velk/dictionary.h"

namespace velk {

namespace {

constexpr char kOrganisation[] = "Velk";
constexpr char kApplication[] = "Velk";
constexpr char kDictionaryKey[] = "dicname";
constexpr char kGeometryKey[] = "geometry";
constexpr char kRecentKey[] = "recent";

// Whether each file that QSettings may read for Velk is a regular file or missing: it reads
// them with ordinary opens, and a FIFO would make it wait for a writer for ever. Says on
// standard error which one is not.
bool SettingsFilesReadable() {
  for (const QString& folder :
       QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
    for (const char* name : {"/Velk/Velk.conf", "/Velk.conf"}) {
      const std::string path = QFile::encodeName(folder + QLatin1String(name)).toStdString();
      std::string why;
      if (!RegularFileOrNothing(path, &why)) {
        qWarning("velk: %s: %s; the settings are neither read nor saved", path.c_str(),
                 why.c_str());
        return false;
      }
    }
  }
  return true;
}

}  // namespace

Settings Settings::load() {
  if (!SettingsFilesReadable()) return {};
  const QSettings settings(kOrganisation, kApplication);
  Settings loaded;
  // A value of another type (a list, a point: a damaged or hand-edited file) is no path.
  const QVariant path = settings.value(kDictionaryKey);
  if (path.typeId() == QMetaType::QString) loaded.dictionaryPath = path.toString();
  const QVariant geometry = settings.value(kGeometryKey);
  if (geometry.typeId() == QMetaType::QByteArray) loaded.windowGeometry = geometry.toByteArray();
  loaded.recentDictionaries = settings.value(kRecentKey).toStringList();
  while (loaded.recentDictionaries.size() > kMaxRecentDictionaries) {
    loaded.recentDictionaries.removeLast();
  }
  return loaded;
}

void Settings::save() const {
  if (!SettingsFilesReadable()) return;
  QSettings settings(kOrganisation, kApplication);
  // Saving replaces the file a link points to: a settings file that links to a dictionary
  // would lose the dictionary.
  if (ValidateDictionaryFile(QFile::encodeName(settings.fileName()).toStdString())) return;
  settings.setValue(kDictionaryKey, dictionaryPath);
  settings.setValue(kGeometryKey, windowGeometry);
  settings.setValue(kRecentKey, recentDictionaries);
}

QString Settings::systemDefaultDictionary() {
  if (!SettingsFilesReadable()) return {};
  const QSettings settings(QSettings::SystemScope, kOrganisation, kApplication);
  return settings.value(kDictionaryKey).toString();
}

void Settings::addRecentDictionary(const QString& path) {
  recentDictionaries.removeAll(path);
  recentDictionaries.prepend(path);
  while (recentDictionaries.size() > kMaxRecentDictionaries) recentDictionaries.removeLast();
}

}  // namespace velk
