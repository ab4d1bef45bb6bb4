// The window in the user's language: the locale chooses the translation at start-up, English
// where there is none. The suite runs under LANG=pl_PL.UTF-8, as a Polish desktop starts it;
// the other languages are chosen through QLocale's default.
#include <QFile>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

// The UTF-8 text of file, empty when it cannot be read.
QString ReadText(const QString& file) {
  QFile page(file);
  return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

}  // namespace

class TranslationsTest : public ShellTest {
  Q_OBJECT

 private:
  QString tableFile;

  QStringList MenuTitles() {
    QStringList titles;
    for (QAction* menu : w().menuBar()->actions()) titles << menu->text();
    return titles;
  }

 private slots:
  void initTestCase() {
    tableFile = WriteDictionary(FilesDir() + "/table.bin", {"table"});
    RememberDictionary(tableFile);
  }

  void cleanup() {
    app.reset();
    QLocale::setDefault(QLocale::system());
  }

  // Started under LANG=pl_PL.UTF-8: Polish menus, texts and Qt's own buttons.
  void polishDesktopGivesAPolishWindow() {
    QCOMPARE(QLocale::system().name(), QStringLiteral("pl_PL"));
    QVERIFY((app = StartShell()));
    QCOMPARE(MenuTitles(),
             (QStringList{"&Plik", "&Edycja", "&Szukaj", "&Widok", "Sł&owniki", "Pomo&c"}));
    QCOMPARE(actions().load->text(), QStringLiteral("&Wczytaj słownik"));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Wyniki"));
    wordBox()->setText("table");
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("To słowo istnieje"));
    QCOMPARE(w().form()->caseLabel()->text(), QStringLiteral("Wielkość liter nie ma znaczenia"));
  }

  // The help page comes in the user's language where it is translated, else in English.
  void helpPageFollowsTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Polish") << "pl_PL"
                            << "Velk_pl.htm"
                            << "Polecenia";
    QTest::newRow("German") << "de_DE"
                            << "Velk_de.htm"
                            << "Befehle";
    QTest::newRow("Austrian German: the German page") << "de_AT"
                                                      << "Velk_de.htm"
                                                      << "Befehle";
    QTest::newRow("French") << "fr_FR"
                            << "Velk_fr.htm"
                            << "Commandes";
    QTest::newRow("Spanish") << "es_ES"
                             << "Velk_es.htm"
                             << "Órdenes";
    QTest::newRow("Russian") << "ru_RU"
                             << "Velk_ru.htm"
                             << "Команды";
    QTest::newRow("Japanese: no translated page") << "ja_JP"
                                                  << "Velk.htm"
                                                  << "Commands";
    QTest::newRow("English") << "en_US"
                             << "Velk.htm"
                             << "Commands";
  }

  void helpPageFollowsTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    const QString buildDir = VELK_BUILD_DIR;
    SetSystemDefaultDictionary(buildDir + "/dictionaries/english.bin");
    QLocale::setDefault(QLocale(locale));
    QVERIFY((app = StartShell()));
    w().showHelp();
    QCOMPARE(w().helpWindow()->browser()->source(),
             QUrl::fromLocalFile(buildDir + "/dictionaries/" + page));
    QVERIFY(w().helpWindow()->browser()->toPlainText().contains(heading));
    // The shared style sheet beside the page gives the section headings their red.
    QColor headingColour;
    for (QTextBlock block = w().helpWindow()->browser()->document()->begin(); block.isValid();
         block = block.next()) {
      if (block.blockFormat().headingLevel() == 2 && block.text() == heading) {
        headingColour = block.charFormat().foreground().color();
      }
    }
    QCOMPARE(headingColour, QColor(0xc0, 0x39, 0x2b));
    ForgetSettings();
    RememberDictionary(tableFile);
  }

  // A translated help page keeps the English page's sections and links, is marked with its
  // language, and names the commands and the case rule as the window in that language does.
  void helpPageSpeaksAsTheWindow_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "es", "fr", "pl", "ru"}) QTest::newRow(language) << language;
  }

  void helpPageSpeaksAsTheWindow() {
    QFETCH(QString, language);
    const QString folder = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/";
    // Lines wrap anywhere in the HTML source.
    const QString english = ReadText(folder + "Velk.htm").simplified();
    const QString page = ReadText(folder + "Velk_" + language + ".htm").simplified();
    QVERIFY(!english.isEmpty() && !page.isEmpty());
    const auto anchors = [](const QString& html) {
      QStringList found;
      static const QRegularExpression anchor(QStringLiteral("(?:id|href)=\"([^\"]+)\""));
      for (const QRegularExpressionMatch& match : anchor.globalMatch(html))
        found << match.captured(0);
      return found;
    };
    QCOMPARE(anchors(page), anchors(english));
    QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
    QLocale::setDefault(QLocale(language));
    QVERIFY((app = StartShell()));
    const CommandActions& command = actions();
    for (const QAction* action :
         {command.load, command.check, command.closeSpellings, command.matchPattern,
          command.caseSwitch, command.copy, command.paste}) {
      const QString name = QString(action->text()).remove(u'&');
      QVERIFY2(page.contains(name), qPrintable(name));
    }
    const QString rule = w().form()->caseLabel()->text();
    QVERIFY2(page.contains(rule), qPrintable(rule));
  }

  // What the program says on standard error before its window is up, in the desktop's
  // language: a command-line error (with Qt's own part), and why it runs without the
  // single-instance check when TMPDIR names a missing folder.
  void standardErrorSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("said");
    const QStringList two{"a.bin", "b.bin"};
    const QStringList none;
    QTest::newRow("Polish, two files")
        << "pl_PL.UTF-8" << two
        << QStringList{"velk: najwyżej jeden słownik\n", "Więcej informacji: „velk --help”.\n"};
    QTest::newRow("German, an unknown option")
        << "de_DE.UTF-8" << QStringList{"--bogus"}
        << QStringList{"velk: Unbekannte Option 'bogus'.\n",
                       "„velk --help“ gibt weitere Informationen.\n"};
    QTest::newRow("French, two files")
        << "fr_FR.UTF-8" << two << QStringList{"velk: un dictionnaire au plus\n"};
    QTest::newRow("Spanish, two files")
        << "es_ES.UTF-8" << two << QStringList{"velk: como máximo un diccionario\n"};
    QTest::newRow("Russian, two files")
        << "ru_RU.UTF-8" << two << QStringList{"velk: не больше одного словаря\n"};
    QTest::newRow("English, two files")
        << "en_US.UTF-8" << two << QStringList{"velk: one dictionary at most\n"};
    QTest::newRow("German, no private folder")
        << "de_DE.UTF-8" << none
        << QStringList{"nennt keinen Ordner", "kein privater Ordner für die Einzelinstanz-Prüfung"};
    QTest::newRow("Russian, no private folder")
        << "ru_RU.UTF-8" << none
        << QStringList{"не указывает на папку",
                       "нет личной папки для проверки единственного экземпляра"};
  }

  void standardErrorSpeaksTheLanguage() {
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, said);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LANG", lang);
    environment.remove("LC_ALL");
    environment.remove("LANGUAGE");
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", FilesDir() + "/no-such-folder");
    QProcess velk;
    velk.setProcessEnvironment(environment);
    velk.start(VELK_PROGRAM, arguments);
    QVERIFY(velk.waitForStarted(60000));
    // A usage error ends the program; without a private folder the window comes up, and
    // the test ends it once the lines are there.
    QString error;
    const bool told = QTest::qWaitFor(
        [&] {
          error += QString::fromUtf8(velk.readAllStandardError());
          return std::all_of(said.begin(), said.end(),
                             [&](const QString& line) { return error.contains(line); });
        },
        30000);
    velk.kill();
    velk.waitForFinished(60000);
    QVERIFY2(told, qPrintable(error));
  }

  // Each translated language gives its own menu titles, each with access keys of its own;
  // another language, or English, gives English.
  void eachLocaleGetsItsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("alphabetical");  // the View menu's item
    QTest::newRow("Polish") << "pl_PL" << QStringList{"&Plik",  "&Edycja",   "&Szukaj",
                                                      "&Widok", "Sł&owniki", "Pomo&c"}
                            << QStringLiteral("Kolejność &alfabetyczna");
    QTest::newRow("German") << "de_DE" << QStringList{"&Datei",   "&Bearbeiten",   "&Suchen",
                                                      "&Ansicht", "&Wörterbücher", "&Hilfe"}
                            << QStringLiteral("&Alphabetische Reihenfolge");
    QTest::newRow("French") << "fr_FR" << QStringList{"&Fichier",   "&Édition",       "&Recherche",
                                                      "Afficha&ge", "&Dictionnaires", "&Aide"}
                            << QStringLiteral("Ordre &alphabétique");
    QTest::newRow("Spanish") << "es_ES" << QStringList{"&Archivo", "&Editar",       "&Buscar",
                                                       "&Ver",     "&Diccionarios", "A&yuda"}
                             << QStringLiteral("Orden &alfabético");
    QTest::newRow("Russian") << "ru_RU" << QStringList{"&Файл", "&Правка",  "П&оиск",
                                                       "&Вид",  "С&ловари", "&Справка"}
                             << QStringLiteral("По &алфавиту");
    QTest::newRow("Japanese: no translation")
        << "ja_JP" << QStringList{"&File", "&Edit", "&Search", "&View", "&Dictionaries", "&Help"}
        << QStringLiteral("&Alphabetical order");
    QTest::newRow("English") << "en_GB" << QStringList{"&File", "&Edit",         "&Search",
                                                       "&View", "&Dictionaries", "&Help"}
                             << QStringLiteral("&Alphabetical order");
  }

  void eachLocaleGetsItsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QStringList, menus);
    QFETCH(QString, alphabetical);
    QLocale::setDefault(QLocale(locale));
    QVERIFY((app = StartShell()));
    QCOMPARE(MenuTitles(), menus);
    QCOMPARE(actions().alphabetical->text(), alphabetical);
    // The keys of a menu's items are told apart.
    for (QAction* menu : w().menuBar()->actions()) {
      QSet<QChar> keys;
      int keyed = 0;
      for (QAction* item : menu->menu()->actions()) {
        const qsizetype key = item->text().indexOf(u'&');
        if (item->isSeparator() || key < 0 || menu->menu() == actions().dictionaries) continue;
        keys.insert(item->text()[key + 1].toLower());
        ++keyed;
      }
      QCOMPARE(keys.size(), keyed);
    }
  }
};

VELK_SHELL_TEST_MAIN(TranslationsTest)
#include "translations_test.moc"
