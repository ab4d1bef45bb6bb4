// The settings, through QSettings.
#include "shell/settings.h"

#include <QFile>
#include <QSettings>

#include "engine/dictionary.h"

namespace velk {

QString dictionaryPath;

namespace {

constexpr char kOrganisation[] = "Velk";
constexpr char kApplication[] = "Velk";
constexpr char kDictionaryKey[] = "dicname";

}  // namespace

void LoadSettings() {
  const QSettings settings(kOrganisation, kApplication);
  dictionaryPath = settings.value(kDictionaryKey).toString();
}

void SaveSettings() {
  QSettings settings(kOrganisation, kApplication);
  // Saving replaces the file a link points to: a settings file that links to a dictionary
  // would lose the dictionary.
  if (ValidateDictionaryFile(QFile::encodeName(settings.fileName()).constData())) return;
  settings.setValue(kDictionaryKey, dictionaryPath);
}

QString SystemDefaultDictionary() {
  const QSettings settings(QSettings::SystemScope, kOrganisation, kApplication);
  return settings.value(kDictionaryKey).toString();
}

}  // namespace velk
