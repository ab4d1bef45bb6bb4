// The main window as a user meets it: the form, the tool bar, the keys, and the commands
// that run at once (check, case switch, copy, paste, help).
#include "shell/main_window.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "shell/bundled_files.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

// Receives the URLs that the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

class MainWindowTest : public ShellTest {
  Q_OBJECT

 private:
  QString dictionaryFile;

  // Lists the matches of pattern in the list.
  void ListMatches(const QString& pattern) {
    wordBox()->setText(pattern);
    ClickToolButton(w(), actions().matchPattern);
    QVERIFY(WaitForSearchEnd(w()));
    QVERIFY(ActivateMainWindow(w()));  // offscreen, the busy dialog keeps the focus
  }

  static QStringList BundledNames() {
    QStringList names;
    for (const BundledDictionary& bundled : BundledDictionaries()) names << bundled.name;
    return names;
  }

 private slots:
  void initTestCase() {
    dictionaryFile = WriteDictionary(
        FilesDir() + "/table.bin",
        {"table", "Table", "tables", "tablet", "cable", "able", "stable", "tale", "tabel"});
  }

  void init() {
    ForgetSettings();
    RememberDictionary(dictionaryFile);
    QVERIFY((app = StartShell()));
  }

  void cleanup() { app.reset(); }

  void windowShowsTheFormTopToBottom() {
    QCOMPARE(w().windowTitle(), QStringLiteral("Velk 1.2"));
    QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
    QList<QGroupBox*> groups = w().findChildren<QGroupBox*>();
    std::sort(groups.begin(), groups.end(),
              [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
    QStringList titles;
    for (QGroupBox* group : groups) titles << group->title();
    QCOMPARE(titles, (QStringList{"Dictionary", "Word", "Results"}));
    QCOMPARE(dictionaryLabel()->text(), dictionaryFile);
    QVERIFY(groups[0]->isAncestorOf(dictionaryLabel()));
    QVERIFY(groups[1]->isAncestorOf(wordBox()));
    QVERIFY(groups[2]->isAncestorOf(resultsList()));
    QCOMPARE(QApplication::focusWidget(), wordBox());
    QCOMPARE(resultsList()->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  void wordBoxTakesAtMost255Characters() {
    TypeText(QString(300, 'a'));
    QCOMPARE(wordBox()->text(), QString(255, 'a'));
    QCOMPARE(w().readWord(), std::string(255, 'a'));
  }

  void resultsListTakesTheExtraRoom() {
    const int wordBoxHeight = wordBox()->height();
    const int resultsHeight = resultsList()->height();
    w().resize(w().width(), w().height() + 200);
    QTRY_COMPARE(resultsList()->height(), resultsHeight + 200);
    QCOMPARE(wordBox()->height(), wordBoxHeight);
  }

  void toolBarHoldsTheCommandsInOrder() {
    QStringList entries;
    for (QAction* action : w().toolBar()->actions()) {
      if (action->isSeparator()) {
        entries << "|";
        continue;
      }
      entries << action->text().remove(u'&');
      const QString keys = action->shortcut().toString(QKeySequence::NativeText);
      QVERIFY2(!keys.isEmpty(), qPrintable(action->text()));
      QCOMPARE(action->toolTip(), entries.back() + " (" + keys + ")");
      QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(action->text()));
      QVERIFY2(w().toolBar()->widgetForAction(action)->isVisible(), qPrintable(action->text()));
    }
    QCOMPARE(entries, (QStringList{"Load dictionary", "|", "Check existence", "Close spellings",
                                   "Match pattern", "|", "Switch case sensitivity", "|",
                                   "Copy to clipboard", "Paste from clipboard", "|", "Help"}));
  }

  void ownIconsRender() {
    for (const char* name :
         {"check", "close-spellings", "match-pattern", "load", "case", "copy", "paste", "help"}) {
      const QImage image = QIcon(QStringLiteral(":/icons/%1.svg").arg(name)).pixmap(24).toImage();
      QVERIFY2(!image.isNull(), name);
      // Something is drawn: not every pixel is the same.
      bool drawn = false;
      for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
          drawn = image.pixel(x, y) != image.pixel(0, 0);
      }
      QVERIFY2(drawn, name);
    }
  }

  void checkExistence_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseMatters");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString yes = "This word exists", no = "This word does not exist";
    QTest::newRow("word, Return") << "table" << false << "Return" << yes;
    QTest::newRow("other case matches, Ctrl+1") << "TABLE" << false << "Ctrl+1" << yes;
    QTest::newRow("mixed case, tool bar") << "tAbLe" << false << "button" << yes;
    QTest::newRow("case matters, other case") << "TABLE" << true << "Return" << no;
    QTest::newRow("case matters, listed case") << "Table" << true << "Return" << yes;
    QTest::newRow("prefix of a word") << "tabl" << false << "Return" << no;
    QTest::newRow("empty word box") << "" << false << "Return" << no;
    QTest::newRow("character outside the code page")
        << QString::fromUtf8("tabl\u20ACe") << false << "Return" << no;
    QTest::newRow("pattern characters are plain here") << "tab?e" << false << "Return" << no;
  }

  void checkExistence() {
    QFETCH(QString, word);
    QFETCH(bool, caseMatters);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (caseMatters) ClickToolButton(w(), actions().caseSwitch);
    resultsGroup()->setTitle("Results (9)");  // as a search would have left it
    TypeText(word);
    if (key == "Return") PressKey(Qt::Key_Return);
    if (key == "Ctrl+1") PressKey(Qt::Key_1, Qt::ControlModifier);
    if (key == "button") ClickToolButton(w(), actions().check);
    QCOMPARE(message()->text(), expected);
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
    QVERIFY(wordBox()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), wordBox());
  }

  void caseSwitchFlipsWithEachTap() {
    QToolButton* button =
        qobject_cast<QToolButton*>(w().toolBar()->widgetForAction(actions().caseSwitch));
    QVERIFY(button->isChecked());
    QCOMPARE(w().caseMode(), CaseMode::kEitherCase);
    ClickToolButton(w(), actions().caseSwitch);
    QVERIFY(!button->isChecked());
    QCOMPARE(w().caseMode(), CaseMode::kExactCase);
    TypeText("TABLE");
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("This word does not exist"));
    ClickToolButton(w(), actions().caseSwitch);
    QVERIFY(button->isChecked());
    QCOMPARE(w().caseMode(), CaseMode::kEitherCase);
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

  // Copy takes the selected words, one per line, in list order: the first as listed, rows
  // picked with the keys, every row after Ctrl+A; nothing when none is selected.
  void copyTakesTheResultsSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ListMatches("?able");
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    ClickToolButton(w(), actions().copy);
    QCOMPARE(clipboard->text(), QStringLiteral("Table"));
    resultsList()->setFocus();
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("Table\ncable\ntable\n"));
    PressKey(Qt::Key_Up);
    ClickToolButton(w(), actions().copy);
    QCOMPARE(clipboard->text(), QStringLiteral("cable"));
    resultsList()->clearSelection();
    clipboard->setText("before");
    ClickToolButton(w(), actions().copy);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
  }

  // The list is no edit target: Ctrl+V and the Paste command with the focus in the list
  // paste into the word box, and the list keeps its rows.
  void pasteOverTheListGoesToTheWordBox() {
    ListMatches("?able");
    QGuiApplication::clipboard()->setText("stable");
    wordBox()->clear();
    resultsList()->setFocus();
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(wordBox()->text(), QStringLiteral("stable"));
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    resultsList()->setFocus();
    wordBox()->clear();
    ClickToolButton(w(), actions().paste);
    QCOMPARE(wordBox()->text(), QStringLiteral("stable"));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (3)"));
  }

  // Return on a row, or a double click, puts its word in the word box and checks it; the
  // list stays for the next choice.
  void choosingAResultChecksIt() {
    ListMatches("?able");
    resultsList()->setFocus();
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    QCOMPARE(wordBox()->text(), QStringLiteral("cable"));
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    const QModelIndex third = resultsList()->model()->index(2, ResultsModel::kWordColumn);
    QWidget* rows = resultsList()->viewport();
    const QPoint at = resultsList()->visualRect(third).center();
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(wordBox()->text(), QStringLiteral("table"));
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

  void pasteReplacesTheWordBoxSelection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("boxKey");  // the word box's own Ctrl+V instead of the tool bar
    QTest::newRow("selection replaced") << "stable" << 0 << 2 << "unst"
                                        << "unstable" << false;
    QTest::newRow("inserted at the cursor") << "table" << 5 << 0 << "s"
                                            << "tables" << false;
    QTest::newRow("whole text replaced") << "cable" << 0 << 5 << "tale"
                                         << "tale" << false;
    QTest::newRow("cut at 255 characters")
        << "ab" << 1 << 0 << QString(300, 'x') << "a" + QString(253, 'x') + "b" << false;
    QTest::newRow("a results line with its break") << "" << 0 << 0 << "table\n"
                                                   << "table" << false;
    QTest::newRow("first of several lines") << "ab" << 1 << 0 << "one\r\ntwo\nthree"
                                            << "aoneb" << false;
    QTest::newRow("the box's own key") << "stable" << 0 << 2 << "un\nx"
                                       << "unable" << true;
  }

  void pasteReplacesTheWordBoxSelection() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(bool, boxKey);
    wordBox()->setText(text);
    wordBox()->setSelection(selectionStart, selectionLength);
    if (selectionLength == 0) wordBox()->setCursorPosition(selectionStart);
    QGuiApplication::clipboard()->setText(clipboard);
    if (boxKey) {
      PressKey(Qt::Key_V, Qt::ControlModifier);
    } else {
      ClickToolButton(w(), actions().paste);
    }
    QCOMPARE(wordBox()->text(), expected);
  }

  void tabMovesBetweenTheBoxes() {
    ListMatches("?able");
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), resultsList());
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), wordBox());
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), resultsList());
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), wordBox());
  }

  // Help needs no browser: the page opens in the program's own window, by the tool bar, F1
  // and the menu; a missing page is said to be missing there.
  void helpOpensInTheProgramsOwnWindow_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("the bundled page") << true;
    QTest::newRow("the page missing") << false;
  }

  void helpOpensInTheProgramsOwnWindow() {
    QFETCH(bool, installed);
    if (installed) {
      SetSystemDefaultDictionary(QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/english.bin");
    }
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    HelpWindow* help = w().helpWindow();
    for (int way = 0; way < 3; ++way) {
      help->hide();
      if (way == 0) ClickToolButton(w(), actions().help);
      if (way == 1) PressKey(Qt::Key_F1);
      if (way == 2) actions().help->trigger();  // the Help menu's entry is the same action
      QVERIFY(help->isVisible());
      QVERIFY(ActivateMainWindow(w()));
    }
    QDesktopServices::unsetUrlHandler("file");
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(help->windowTitle(), QStringLiteral("Velk Help"));
    const QString text = help->browser()->toPlainText();
    if (installed) {
      QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(HelpFilePath()));
      QVERIFY(text.contains("Close spellings"));
    } else {
      QVERIFY2(text.contains(HelpFilePath()) && text.contains("cannot be read"), qPrintable(text));
    }
  }

  // The help window opens wide enough for a line that cannot wrap (the page's examples), but
  // never wider or taller than its screen, and a page that wraps keeps the usual width.
  void helpWindowFitsThePageOnItsScreen_data() {
    QTest::addColumn<double>("exampleShare");  // the example's width, in screen widths
    QTest::newRow("a page that wraps") << 0.0;
    QTest::newRow("an example a little too wide") << 0.85;
    QTest::newRow("an example wider than the screen") << 3.0;
  }

  void helpWindowFitsThePageOnItsScreen() {
    QFETCH(double, exampleShare);
    HelpWindow* help = w().helpWindow();
    const QRect room = help->screen()->availableGeometry();
    const int letterWidth =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont)).horizontalAdvance(u'x');
    const QString example(static_cast<int>(exampleShare * room.width() / letterWidth), u'x');
    const QString page = WriteFile(
        FilesDir() + "/help.htm", QStringLiteral("<html><body><p>%1</p><pre>%2</pre></body></html>")
                                      .arg(QString("word ").repeated(400), example)
                                      .toUtf8());
    help->hide();
    const QSize usual = help->size();
    help->showFile(page);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QSize outside = help->frameGeometry().size();
    QVERIFY2(outside.width() <= room.width() && outside.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(outside.width())
                            .arg(outside.height())
                            .arg(room.width())
                            .arg(room.height())));
    const int across = help->browser()->horizontalScrollBar()->maximum();
    if (exampleShare == 0) QCOMPARE(help->width(), usual.width());
    if (exampleShare > 0 && exampleShare < 1) {
      QVERIFY(help->width() > usual.width());
      QCOMPARE(across, 0);
    }
    if (exampleShare > 1) QVERIFY(across > 0);  // the screen is the limit
    help->hide();
    help->resize(usual);
  }

  // The menu bar carries the tool bar's own actions, with their keys.
  void menuBarHoldsTheCommands() {
    app.reset();
    const QString bundled = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries";
    const QByteArray installed = qgetenv("VELK_DICTIONARY_DIR");
    qputenv("VELK_DICTIONARY_DIR", bundled.toLocal8Bit());
    SetSystemDefaultDictionary(bundled + "/english.bin");
    QVERIFY((app = StartShell()));
    QStringList menus;
    for (QAction* menu : w().menuBar()->actions()) {
      QStringList entries;
      for (QAction* entry : menu->menu()->actions()) {
        entries << (entry->isSeparator() ? "|" : entry->text());
      }
      menus << menu->text() + ": " + entries.join(", ");
    }
    QCOMPARE(menus, (QStringList{"&File: &Load dictionary, &Recent dictionaries, |, &Quit",
                                 "&Edit: &Copy to clipboard, &Paste from clipboard",
                                 "&Search: Check &existence, &Close spellings, &Match pattern, "
                                 "|, &Switch case sensitivity",
                                 "&Dictionaries: " + BundledNames().join(", "),
                                 "&Help: &Help, &About Velk"}));
    QVERIFY(BundledNames().contains("English"));
    for (QAction* entry : actions().dictionaries->actions()) {
      if (entry->text() != "English") continue;
      entry->trigger();
      QCOMPARE(w().dictionaryPath(), bundled + "/english.bin");
    }
    qputenv("VELK_DICTIONARY_DIR", installed);
    for (QAction* action : actions().locked()) QVERIFY(!action->toolTip().contains(u'&'));
    PressKey(Qt::Key_4, Qt::ControlModifier);  // the case switch's key
    QCOMPARE(w().caseMode(), CaseMode::kExactCase);
    PressKey(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(w().caseMode(), CaseMode::kEitherCase);
  }

  // Close spellings shows each distance beside its word, outside the text that Copy takes;
  // a long word stays on one line.
  void closeSpellingsShowDistancesOutsideTheText() {
    const QString word = QString(200, 'x');
    app.reset();
    RememberDictionary(
        WriteDictionary(FilesDir() + "/long.bin", {word.toStdString(), "able", "table", "cable"}));
    QVERIFY((app = StartShell()));
    TypeText("table");
    ClickToolButton(w(), actions().closeSpellings);
    QVERIFY(WaitForSearchEnd(w()));
    QVERIFY(ActivateMainWindow(w()));
    QCOMPARE(ResultLines(w()), (QStringList{"table", "able", "cable"}));
    QVERIFY(resultsList()->showsDistances());
    const QAbstractItemModel* model = resultsList()->model();
    QStringList distances;
    for (int row = 0; row < model->rowCount(); ++row) {
      distances << model->index(row, ResultsModel::kDistanceColumn).data().toString();
    }
    QCOMPARE(distances, (QStringList{"0", "1", "1"}));
    resultsList()->setFocus();
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ClickToolButton(w(), actions().copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("table\nable\ncable\n"));
    ClickToolButton(w(), actions().matchPattern);  // "table" as a pattern: no distances
    QVERIFY(WaitForSearchEnd(w()));
    QVERIFY(!resultsList()->showsDistances());
    ListMatches("x*");
    QCOMPARE(ResultLines(w()), QStringList{word});
    QVERIFY(!resultsList()->wordWrap());
  }

  // A dictionary dropped on the window, or on either box, is opened, not pasted as text.
  void droppedFileOpens_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("word box") << "word box";
    QTest::newRow("results list") << "results list";
    QTest::newRow("window") << "window";
  }

  void droppedFileOpens() {
    QFETCH(QString, target);
    const QString zebra = WriteDictionary(FilesDir() + "/dropped/zebra.bin", {"zebra"});
    QWidget* widget = target == "word box"       ? static_cast<QWidget*>(wordBox())
                      : target == "results list" ? resultsList()->viewport()
                                                 : static_cast<QWidget*>(&w());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(zebra)});
    data.setText(QUrl::fromLocalFile(zebra).toString());
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QCOMPARE(dictionaryLabel()->text(), zebra);
    QCOMPARE(wordBox()->text(), QString());
    QCOMPARE(ResultLines(w()), QStringList());
    wordBox()->setText("zebra");
    ClickToolButton(w(), actions().check);
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

  // The state of the case switch, and whether the typed word exists, in words beside the
  // word box, as the user types and switches.
  void stateIsSaidInWords() {
    QCOMPARE(w().form()->caseLabel()->text(), QStringLiteral("Letters match either case"));
    QLabel* mark = w().form()->existenceMark();
    QCOMPARE(mark->text(), QString());
    TypeText("TABL");
    QCOMPARE(mark->toolTip(), QStringLiteral("This word does not exist"));
    TypeText("E");
    QCOMPARE(mark->toolTip(), QStringLiteral("This word exists"));
    const QString exists = mark->text();
    PressKey(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(w().form()->caseLabel()->text(), QStringLiteral("Case must match"));
    QCOMPARE(mark->toolTip(), QStringLiteral("This word does not exist"));
    QVERIFY(mark->text() != exists);
    PressKey(Qt::Key_Return);  // the check agrees with the mark
    QCOMPARE(message()->text(), QStringLiteral("This word does not exist"));
    wordBox()->clear();
    QCOMPARE(mark->text(), QString());
  }

  // Several files dropped: the first opens and the window says the rest were left; text
  // dropped anywhere but the word box goes into the word box.
  void dropsOfSeveralFilesAndOfText() {
    const QString zebra = WriteDictionary(FilesDir() + "/dropped/zebra.bin", {"zebra"});
    const QString other = WriteDictionary(FilesDir() + "/dropped/other.bin", {"other"});
    const auto drop = [](QWidget* widget, QMimeData* data) {
      const QPoint at = widget->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &enter);
      QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(widget, &dropped);
      return enter.isAccepted() && dropped.isAccepted();
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(zebra), QUrl::fromLocalFile(other)});
    QVERIFY(drop(&w(), &files));
    QCOMPARE(dictionaryLabel()->text(), zebra);
    QCOMPARE(message()->text(),
             QStringLiteral("2 files were dropped: only the first, zebra.bin, was loaded."));
    QMimeData text;
    text.setText("zeb*\nsecond line");
    QVERIFY(drop(resultsList()->viewport(), &text));
    QCOMPARE(wordBox()->text(), QStringLiteral("zeb*"));
    QCOMPARE(ResultLines(w()), QStringList());
  }

  // The path and the language the file records side by side; the Dictionaries menu names
  // the bundled dictionaries by their languages, or by their files where they record none.
  void dictionariesGoByTheirLanguages() {
    const QString bundled = FilesDir() + "/bundled";
    const CodePage& greekPage = *CodePage::Named("WINDOWS-1253");
    const QString greek = WriteDictionary(bundled + "/greek.bin", {greekPage.FromUtf8("σοφία")},
                                          greekPage, {"el", "Greek"});
    WriteDictionary(bundled + "/english.bin", {"table"}, CodePage::Windows1252(),
                    {"en", "English"});
    WriteDictionary(bundled + "/english-huge.bin", {"table"}, CodePage::Windows1252(),
                    {"en", "English"});
    WriteDictionary(bundled + "/norwegian-bokmaal.bin", {"bok"});
    app.reset();
    const QByteArray installed = qgetenv("VELK_DICTIONARY_DIR");
    qputenv("VELK_DICTIONARY_DIR", bundled.toLocal8Bit());
    SetSystemDefaultDictionary(bundled + "/english.bin");
    QVERIFY((app = StartShell()));
    qputenv("VELK_DICTIONARY_DIR", installed);
    QStringList names;
    for (QAction* entry : actions().dictionaries->actions()) names << entry->text();
    QCOMPARE(names, (QStringList{"English (english)", "English (english-huge)", "Greek",
                                 "Norwegian bokmaal"}));
    actions().dictionaries->actions().at(2)->trigger();
    QCOMPARE(dictionaryLabel()->text(), greek);
    QCOMPARE(w().form()->languageLabel()->text(), QStringLiteral("Greek"));
    QVERIFY(w().openDictionary(dictionaryFile));
    QCOMPARE(w().form()->languageLabel()->text(), QString());
  }

  // The window opens at a size that shows a screenful of results, and comes back where the
  // user left it.
  void sizeAndPlaceAreRemembered() {
    QVERIFY(w().height() >= 400);
    QVERIFY(w().width() >= w().toolBar()->sizeHint().width());
    const QRect moved(60, 50, 530, 470);
    w().setGeometry(moved);
    QTRY_COMPARE(w().geometry(), moved);
    app.reset();
    QVERIFY((app = StartShell()));
    QCOMPARE(w().geometry(), moved);
    QCOMPARE(dictionaryLabel()->text(), dictionaryFile);
  }

  // With no dictionary, a check says so instead of answering.
  void checkWithoutADictionarySaysSo() {
    app.reset();
    RememberDictionary(FilesDir() + "/missing.bin");
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    QVERIFY(dictionaryLabel()->toolTip().startsWith(FilesDir() + "/missing.bin: "));
    TypeText("table");
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("No loaded dictionary"));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
  }

  void quitKeyClosesTheWindow() {
    PressKey(Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!w().isVisible());
  }
};

VELK_SHELL_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
