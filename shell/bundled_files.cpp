// The install puts Velk.htm beside the dictionaries; a system-wide default that names a
// dictionary by its path names their folder (the build tree's default does so).
#include "shell/bundled_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/settings.h"
#include "velk/dictionary.h"
#include "velk/dictionary_lookup.h"
#include "velk/word_count.h"

namespace velk {

QString BundledFolder() {
  const QString defaultDictionary = Settings::systemDefaultDictionary();
  // It may name a language instead ("en_GB"), which says nothing of a folder.
  if (defaultDictionary.contains(u'/')) return QFileInfo(defaultDictionary).absolutePath();
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + '/' +
                         QStringLiteral(VELK_DATA_FROM_BIN));
}

QString HelpFilePath() {
  const QString folder = BundledFolder();
  // "pl-PL" looks for Velk_pl_PL.htm, then Velk_pl.htm.
  for (QString language : QLocale().uiLanguages()) {
    language.replace(u'-', u'_');
    for (; !language.isEmpty(); language = language.section(u'_', 0, -2)) {
      if (language.startsWith(QLatin1String("en"))) return folder + QStringLiteral("/Velk.htm");
      const QString page = folder + QStringLiteral("/Velk_%1.htm").arg(language);
      if (QFileInfo::exists(page)) return page;
      if (!language.contains(u'_')) break;
    }
  }
  return folder + QStringLiteral("/Velk.htm");
}

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "pt" of "pt-BR": what two dictionaries of one language share.
QString PrimaryLanguage(std::string_view tag) {
  return Utf8(tag).section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

// name with detail inside its parentheses, or in new ones: "English (United States, 348,454
// words)", "English (104,334 words)".
QString WithDetail(const QString& name, const QString& detail) {
  if (name.endsWith(u')')) return name.chopped(1) + QStringLiteral(", ") + detail + u')';
  return name + QStringLiteral(" (") + detail + u')';
}

// How many words the dictionary holds, as the menu says it; its file's name when its words
// have no end.
QString SizeOrSource(const Dictionary& dictionary, const QString& path) {
  const WordCount count = CountWords(dictionary);
  if (count.loops) return QFileInfo(path).fileName();
  if (count.words == 1) return QCoreApplication::translate("velk::MainWindow", "1 word");
  return QCoreApplication::translate("velk::MainWindow", "%L1 words")
      .arg(static_cast<qulonglong>(count.words));
}

}  // namespace

QList<BundledDictionary> BundledDictionaries() {
  const std::vector<InstalledDictionary> installed = InstalledDictionaries(DictionaryFolders());
  QList<BundledDictionary> found;
  QList<QString> languages;  // of found, in its order
  for (const InstalledDictionary& dictionary : installed) {
    const QString path = QFile::decodeName(dictionary.path.c_str());
    found.append(
        {dictionary.languageName.empty() ? NameOfFile(path) : Utf8(dictionary.languageName), path});
    languages << (dictionary.languageTag.empty() ? found.back().name
                                                 : PrimaryLanguage(dictionary.languageTag));
  }
  // Two dictionaries of one language are told apart by their size; only they are opened and
  // counted, so the menu costs little however many dictionaries there are.
  QHash<QString, int> uses;
  for (const QString& language : languages) ++uses[language];
  Error error;
  for (qsizetype i = 0; i < found.size(); ++i) {
    if (uses[languages[i]] < 2) continue;
    const std::optional<Dictionary> dictionary =
        Dictionary::Open(installed[static_cast<std::size_t>(i)].path, &error);
    if (dictionary)
      found[i].name = WithDetail(found[i].name, SizeOrSource(*dictionary, found[i].path));
  }
  QHash<QString, int> names;
  for (const BundledDictionary& bundled : found) ++names[bundled.name];
  for (BundledDictionary& bundled : found) {
    if (names[bundled.name] > 1)
      bundled.name = WithDetail(bundled.name, QFileInfo(bundled.path).fileName());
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
