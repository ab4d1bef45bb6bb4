// The settings, through QSettings. Each file that Qt would read for "Velk"/"Velk" is read on
// its own, so that one bad file does not take the others' values with it.
#include "shell/settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <optional>
#include <string>

#include "platform/file_kind.h"
#include "velk/dictionary.h"

namespace velk {

namespace {

constexpr char kDictionaryKey[] = "dicname";
constexpr char kGeometryKey[] = "geometry";
constexpr char kRecentKey[] = "recent";
constexpr char kExactCaseKey[] = "exactcase";
constexpr char kAlphabeticalKey[] = "alphabetical";

// The files of one configuration folder, the application's before the organisation's.
QStringList FilesIn(const QString& folder) {
  return {folder + QStringLiteral("/Velk/Velk.conf"), folder + QStringLiteral("/Velk.conf")};
}

QString UserFile() {
  return FilesIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).front();
}

// The user's files, then the system-wide ones: the order in which QSettings looks.
QStringList AllFiles(bool withUser) {
  QStringList files;
  const QStringList folders =
      QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  for (qsizetype i = withUser ? 0 : 1; i < folders.size(); ++i) files << FilesIn(folders[i]);
  return files;
}

// Why path cannot be read as settings, or empty when it can (or is not there). Never opens a
// FIFO, which would make the reader wait for a writer for ever.
QString WhyUnreadable(const QString& path) {
  std::string why;
  if (!RegularFileOrNothing(QFile::encodeName(path).toStdString(), &why)) {
    return QString::fromLocal8Bit(why.c_str());
  }
  const QFileInfo info(path);
  if (info.exists() && !info.isReadable())
    return QCoreApplication::translate("velk::Settings", "permission denied");
  return {};
}

// The settings of the files that can be read, the first one first; problems gets the others.
class SettingsFiles {
 public:
  SettingsFiles(const QStringList& paths, QStringList* problems) {
    for (const QString& path : paths) {
      const QString why = WhyUnreadable(path);
      if (why.isEmpty()) {
        files_.push_back(std::make_unique<QSettings>(path, QSettings::IniFormat));
      } else if (problems) {
        *problems << QCoreApplication::translate("velk::Settings",
                                                 "%1: %2; its settings were skipped")
                         .arg(path, why);
      }
    }
  }

  // The first file's value of key that has type, if any.
  std::optional<QVariant> value(const char* key, QMetaType::Type type) const {
    for (const auto& file : files_) {
      const QVariant value = file->value(QLatin1String(key));
      if (value.isValid()) {
        // A value of another type (a list, a point: a damaged or hand-edited file) is none.
        if (value.typeId() == type) return value;
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // A file holds "true" or "false"; the values this process saved are still booleans.
  bool flag(const char* key) const {
    const std::optional<QVariant> saved = value(key, QMetaType::Bool);
    if (saved) return saved->toBool();
    const std::optional<QVariant> text = value(key, QMetaType::QString);
    return text && text->toString() == QLatin1String("true");
  }

 private:
  std::vector<std::unique_ptr<QSettings>> files_;
};

// Why writing path failed, as its own open says it (the folder, the permissions, an immutable
// file); the open appends nothing and leaves the file as it is.
QString WhyUnwritable(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir())
    return QCoreApplication::translate("velk::Settings", "it is a folder, not a file");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return file.errorString();
  return QCoreApplication::translate("velk::Settings",
                                     "its folder cannot be written, or the disk is full");
}

}  // namespace

Settings Settings::load() {
  Settings loaded;
  const SettingsFiles files(AllFiles(true), &loaded.problems);
  if (const auto path = files.value(kDictionaryKey, QMetaType::QString))
    loaded.dictionaryPath = path->toString();
  if (const auto geometry = files.value(kGeometryKey, QMetaType::QByteArray))
    loaded.windowGeometry = geometry->toByteArray();
  if (const auto recent = files.value(kRecentKey, QMetaType::QStringList)) {
    loaded.recentDictionaries = recent->toStringList();
  } else if (const auto one = files.value(kRecentKey, QMetaType::QString)) {
    loaded.recentDictionaries = {one->toString()};  // a list of one is written as its item
  }
  while (loaded.recentDictionaries.size() > kMaxRecentDictionaries) {
    loaded.recentDictionaries.removeLast();
  }
  loaded.exactCase = files.flag(kExactCaseKey);
  loaded.alphabetical = files.flag(kAlphabeticalKey);
  return loaded;
}

QString Settings::save() const {
  const QString path = UserFile();
  std::string why;
  if (!RegularFileOrNothing(QFile::encodeName(path).toStdString(), &why)) {
    return QCoreApplication::translate("velk::Settings", "%1: %2; the settings were not saved")
        .arg(path, QString::fromLocal8Bit(why.c_str()));
  }
  // Saving replaces the file a link points to: a settings file that links to a dictionary
  // would lose the dictionary.
  if (StartsLikeDictionaryFile(QFile::encodeName(path).toStdString())) {
    return QCoreApplication::translate("velk::Settings",
                                       "%1: it is a dictionary; the settings were not saved")
        .arg(path);
  }
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(kDictionaryKey, dictionaryPath);
  settings.setValue(kGeometryKey, windowGeometry);
  settings.setValue(kRecentKey, recentDictionaries);
  settings.setValue(kExactCaseKey, exactCase);
  settings.setValue(kAlphabeticalKey, alphabetical);
  settings.sync();
  if (settings.status() == QSettings::NoError) return {};
  return QCoreApplication::translate("velk::Settings", "%1: %2; the settings were not saved")
      .arg(path, WhyUnwritable(path));
}

QString Settings::systemDefaultDictionary() {
  const SettingsFiles files(AllFiles(false), nullptr);
  const auto path = files.value(kDictionaryKey, QMetaType::QString);
  return path ? path->toString() : QString();
}

void Settings::addRecentDictionary(const QString& path) {
  recentDictionaries.removeAll(path);
  recentDictionaries.prepend(path);
  while (recentDictionaries.size() > kMaxRecentDictionaries) recentDictionaries.removeLast();
}

}  // namespace velk
