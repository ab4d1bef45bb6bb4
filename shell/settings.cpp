// The settings, through QSettings.
#include "shell/settings.h"

#include <QSettings>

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
  settings.setValue(kDictionaryKey, dictionaryPath);
}

QString SystemDefaultDictionary() {
  const QSettings settings(QSettings::SystemScope, kOrganisation, kApplication);
  return settings.value(kDictionaryKey).toString();
}

}  // namespace velk
