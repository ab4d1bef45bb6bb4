// What may happen while a search runs or after it: quitting and closing abort it and end the
// program at once, a file handed over by a later start waits for its end, and the case switch
// makes the shown answer or list again under its new rule and is remembered.
#include <QCollator>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

constexpr int kWaitMs = 60000;  // for anything the window does on its own

}  // namespace

class SearchLifecycleTest : public ShellTest {
  Q_OBJECT

 private:
  QString tableFile, endlessFile;

 private slots:
  void initTestCase() {
    tableFile = WriteDictionary(FilesDir() + "/table.bin",
                                {"TABLE", "Table", "table", "tables", "tablet", "cable"});
    endlessFile = WriteFile(FilesDir() + "/endless.bin", EndlessDictionary());
  }

  void init() { ForgetSettings(); }

  void cleanup() { app.reset(); }

  // Ctrl+Q (from the busy dialog, which has the focus) and the window manager's close
  // button end the program during a search, with the settings saved.
  void quittingDuringASearchEndsTheProgram_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Ctrl+Q") << true;
    QTest::newRow("the window manager's close") << false;
  }

  void quittingDuringASearchEndsTheProgram() {
    QFETCH(bool, byKey);
    SetSystemDefaultDictionary(endlessFile);
    bool searching = false;
    QTimer::singleShot(0, [&] {
      MainWindow* window = RunningWindow();
      if (!window || !ActivateMainWindow(*window)) return;
      searching = StartEndlessSearch(*window, kWaitMs);
      if (!searching) return;
      if (byKey) {
        QTest::keyClick(window->busyDialog(), Qt::Key_Q, Qt::ControlModifier);
      } else {
        window->windowHandle()->close();  // as the window manager asks: a close event
      }
    });
    QTimer guard;  // the program did not end: the test fails instead of hanging
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(kWaitMs);
    QCOMPARE(RunVelk({"velk"}), 0);
    QVERIFY(searching);
    QCOMPARE(RememberedDictionary(), endlessFile);
  }

  // A file that a later start hands over during a search opens once the search has ended;
  // meanwhile the status line says it will.
  void fileHandedOverDuringASearchOpensAfterIt() {
    RememberDictionary(endlessFile);
    QVERIFY((app = StartShell()));
    QVERIFY(StartEndlessSearch(w(), kWaitMs));
    w().raiseWindow(tableFile);
    QCOMPARE(w().dictionaryPath(), endlessFile);
    QVERIFY2(w().statusLine()->text().contains(tableFile + " opens when the search ends"),
             qPrintable(w().statusLine()->text()));
    QTest::mouseClick(w().busyDialog()->findChild<QPushButton*>("abortButton"), Qt::LeftButton);
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(w().dictionaryPath(), tableFile);
    QCOMPARE(dictionaryLabel()->text(), tableFile);
  }

  // The case switch makes the answer or the list on show again under its new rule.
  void caseSwitchMakesTheShownResultsAgain_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("eitherCase");
    QTest::addColumn<QStringList>("exactCase");
    QTest::newRow("check") << "check"
                           << "tAble" << QStringList{"This word exists"}
                           << QStringList{"This word does not exist"};
    QTest::newRow("match pattern")
        << "match"
        << "Tab*" << QStringList{"TABLE", "Table", "table", "tables", "tablet"}
        << QStringList{"Table"};
    QTest::newRow("close spellings")
        << "close"
        << "TABLES" << QStringList{"tables", "TABLE", "Table", "table", "tablet"}
        << QStringList{"TABLE"};
  }

  void caseSwitchMakesTheShownResultsAgain() {
    QFETCH(QString, command);
    QFETCH(QString, word);
    QFETCH(QStringList, eitherCase);
    QFETCH(QStringList, exactCase);
    RememberDictionary(tableFile);
    QVERIFY((app = StartShell()));
    wordBox()->setText(word);
    const auto shown = [&] {
      if (command == "check") return QStringList{message()->text()};
      return ResultLines(w());
    };
    if (command == "check") w().checkExistence();
    if (command == "match") w().runMatchPattern();
    if (command == "close") w().runCloseSpellings();
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(shown(), eitherCase);
    wordBox()->setText("something else");  // the switch works on what is shown
    PressKey(Qt::Key_4, Qt::ControlModifier);
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(w().caseMode(), CaseMode::kExactCase);
    QCOMPARE(shown(), exactCase);
    if (command != "check") {
      QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%1)").arg(exactCase.size()));
    }
    PressKey(Qt::Key_4, Qt::ControlModifier);
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(shown(), eitherCase);
  }

  // View > Alphabetical order lists the words as the dictionary's language sorts them (Qt's
  // collator for that language is the oracle), lists the shown results again at once, and
  // comes back at the next start; byte order is the default.
  void alphabeticalOrderFollowsTheLanguage() {
    const CodePage& windows1250 = *CodePage::Named("WINDOWS-1250");
    QStringList words{"zebra", "łódź", "lody", "Łask", "ser", "śnieg", "sęk", "Lublin"};
    std::vector<std::string> bytes;
    for (const QString& word : words) bytes.push_back(windows1250.FromUtf8(word.toStdString()));
    const QString polish =
        WriteDictionary(FilesDir() + "/polish.bin", bytes, windows1250, {"pl", "Polish"});
    RememberDictionary(polish);
    QVERIFY((app = StartShell()));
    QVERIFY(!actions().alphabetical->isChecked());
    wordBox()->setText("*");
    w().runMatchPattern();
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QStringList byteOrder = words;
    std::sort(byteOrder.begin(), byteOrder.end(), [&](const QString& a, const QString& b) {
      return windows1250.FromUtf8(a.toStdString()) < windows1250.FromUtf8(b.toStdString());
    });
    QCOMPARE(ResultLines(w()), byteOrder);
    actions().alphabetical->trigger();
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCollator collator{QLocale(QLocale::Polish)};
    QStringList alphabetical = words;
    std::sort(alphabetical.begin(), alphabetical.end(), collator);
    QCOMPARE(ResultLines(w()), alphabetical);
    QCOMPARE(ResultLines(w()).indexOf("łódź"), ResultLines(w()).indexOf("Łask") + 1);
    app.reset();
    QVERIFY((app = StartShell()));
    QVERIFY(actions().alphabetical->isChecked());
    wordBox()->setText("*");
    w().runMatchPattern();
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(ResultLines(w()), alphabetical);
    actions().alphabetical->trigger();
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QCOMPARE(ResultLines(w()), byteOrder);
  }

  // The case rule comes back at the next start.
  void caseSwitchIsRemembered() {
    RememberDictionary(tableFile);
    for (const bool exact : {true, false}) {
      QVERIFY((app = StartShell()));
      if (w().caseMode() != (exact ? CaseMode::kExactCase : CaseMode::kEitherCase)) {
        actions().caseSwitch->trigger();
      }
      app.reset();
      QVERIFY((app = StartShell()));
      QCOMPARE(w().caseMode(), exact ? CaseMode::kExactCase : CaseMode::kEitherCase);
      QCOMPARE(actions().caseSwitch->isChecked(), !exact);
      QCOMPARE(w().form()->caseLabel()->text(), exact
                                                    ? QStringLiteral("Case must match")
                                                    : QStringLiteral("Letters match either case"));
      app.reset();
    }
  }
};

VELK_SHELL_TEST_MAIN(SearchLifecycleTest)
#include "search_lifecycle_test.moc"
