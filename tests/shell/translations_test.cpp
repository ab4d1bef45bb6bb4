// The window in the user's language: the locale chooses the translation at start-up, English
// where there is none. The suite runs under LANG=pl_PL.UTF-8, as a Polish desktop starts it;
// the other languages are chosen through QLocale's default.
#include <QLocale>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

#include "shell/main_window.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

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
    QTest::newRow("German: no translated page") << "de_DE"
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
    ForgetSettings();
    RememberDictionary(tableFile);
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
