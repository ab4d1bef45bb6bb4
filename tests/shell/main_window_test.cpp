// The main window as a user meets it: the form, the tool bar, the keys, and the commands
// that run at once (check, case switch, copy, paste, help).
#include "shell/main_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <cmath>
#include <tuple>

#include "shell/access_keys.h"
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
  // Filled by open() in the order of the calls. The help test needs it to stay empty, since an
  // entry would mean that a page went to the desktop.
  QList<QUrl> urls;
 public slots:
  // QDesktopServices calls this by the name given as a string in setUrlHandler, so it has to be a
  // slot. A rename here would still compile and show only at run time.
  void open(const QUrl& url) { urls.append(url); }
};

class MainWindowTest : public ShellTest {
  Q_OBJECT

 private:
  // Written once in initTestCase() and then only read. Tests that need other words write their own
  // file under another name, so this one stays fit for the tests after them.
  QString dictionaryFile;

  // Lists the matches of pattern in the list.
  void ListMatches(const QString& pattern) {
    // setText() replaces whatever the box held, so a test can list twice in a row. The wait has to
    // come before any look at the rows. A QVERIFY that fails here leaves only this helper: the
    // test is marked as failed, but its next line still runs.
    wordBox()->setText(pattern);
    ClickToolButton(w(), actions().matchPattern);
    QVERIFY(WaitForSearchEnd(w()));
    QVERIFY(ActivateMainWindow(w()));  // offscreen, the busy dialog keeps the focus
  }

  // WCAG's relative luminance of a colour.
  static double Luminance(const QColor& colour) {
    const auto channel = [](double c) {
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
  }

  static double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }

  // The contrast of a rendered line: its commonest colour is the ground, and the pixel that
  // differs most from it is the ink (the middle of a stroke, free of smoothing).
  static double TextContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
      if (it.value() > most) std::tie(ground, most) = std::pair(it.key(), it.value());
    }
    double best = 1;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
      best = std::max(best, Contrast(QColor(ground), QColor(it.key())));
    }
    return best;
  }

  // The contrast between the darkest and the lightest opaque pixels of an icon.
  static double IconContrast(const QImage& icon) {
    double darkest = 1, lightest = 0;
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        const QColor colour = icon.pixelColor(x, y);
        if (colour.alpha() < 250) continue;
        darkest = std::min(darkest, Luminance(colour));
        lightest = std::max(lightest, Luminance(colour));
      }
    }
    return (lightest + 0.05) / (darkest + 0.05);
  }

  // The paths of the checked items of the Dictionaries menu.
  QStringList CheckedDictionaries() {
    QStringList checked;
    for (QAction* entry : actions().dictionaries->actions()) {
      if (entry->isChecked()) checked << entry->data().toString();
    }
    return checked;
  }

  // Reads the bundled list at the time of the call and keeps its order, so the menu test can
  // compare the names with the menu entry by entry.
  static QStringList BundledNames() {
    QStringList names;
    for (const BundledDictionary& bundled : BundledDictionaries()) names << bundled.name;
    return names;
  }

 private slots:
  void initTestCase() {
    // The words are near neighbours on purpose. "table" and "Table" differ only in case, and
    // "TABLE" is not listed as such. "?able" fits exactly Table, cable and table: "able" is a
    // letter too short, "stable", "tables" and "tablet" are too long, and "tabel" ends wrongly.
    dictionaryFile = WriteDictionary(
        FilesDir() + "/table.bin",
        {"table", "Table", "tables", "tablet", "cable", "able", "stable", "tale", "tabel"});
  }

  void init() {
    // The order matters: what an earlier test left in the settings goes first, then the dictionary
    // is recorded, and the shell starts last so that it opens that file.
    ForgetSettings();
    RememberDictionary(dictionaryFile);
    // The assignment itself is what gets tested. If no shell starts, init() fails and Qt Test does
    // not run the test's body, which would use w() straight away.
    QVERIFY((app = StartShell()));
  }

  // Runs after a failed test too, so a window left in an odd state does not reach the next one.
  void cleanup() { app.reset(); }

  void windowShowsTheFormTopToBottom() {
    QCOMPARE(w().windowTitle(), QStringLiteral("Velk 1.2"));
    QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
    QList<QGroupBox*> groups = w().findChildren<QGroupBox*>();
    // findChildren() follows the object tree, not the screen, so the groups are sorted by their
    // top edge before their titles are compared.
    std::sort(groups.begin(), groups.end(),
              [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
    QStringList titles;
    for (QGroupBox* group : groups) titles << group->title();
    // Also guards the indexes below: with fewer than three groups the test ends here, before
    // groups[2] is read.
    QCOMPARE(titles, (QStringList{"Dictionary", "Word", "Results"}));
    QCOMPARE(dictionaryLabel()->text(), dictionaryFile);
    QVERIFY(groups[0]->isAncestorOf(dictionaryLabel()));
    QVERIFY(groups[1]->isAncestorOf(wordBox()));
    QVERIFY(groups[2]->isAncestorOf(resultsList()));
    QCOMPARE(QApplication::focusWidget(), wordBox());
    QCOMPARE(resultsList()->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  // Typed or pasted, a word stops at 255 characters, and the answer line says so.
  void wordBoxTakesAtMost255Characters_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << "typed";
    QTest::newRow("pasted with Ctrl+V") << "Ctrl+V";
    QTest::newRow("pasted by the tool bar") << "tool bar";
  }

  void wordBoxTakesAtMost255Characters() {
    QFETCH(QString, how);
    const QString word = QString(250, 'a') + QString(50, 'b');
    if (how == "typed") {
      TypeText(word);
    } else {
      QGuiApplication::clipboard()->setText(word);
      if (how == "Ctrl+V") PressKey(Qt::Key_V, Qt::ControlModifier);
      if (how == "tool bar") ClickToolButton(w(), actions().paste);
    }
    QCOMPARE(wordBox()->text(), word.left(255));
    QCOMPARE(w().readWord(), word.left(255).toStdString());
    QVERIFY(message()->isVisible());
    QCOMPARE(message()->text(),
             QStringLiteral("A word holds at most 255 characters: the rest was left out."));
  }

  // The word box keeps its width as the mark beside it changes, and the list keeps its place
  // when the answer line appears.
  void formKeepsItsShapeAsTextsChange() {
    const int boxWidth = wordBox()->width();
    const QRect list = resultsList()->geometry();
    for (const char* word : {"table", "tabl", "", "tables", "a much longer word than any"}) {
      wordBox()->setText(word);
      PressKey(Qt::Key_Return);
      QApplication::processEvents();
      QCOMPARE(wordBox()->width(), boxWidth);
      QCOMPARE(resultsList()->geometry(), list);
    }
    QVERIFY(message()->isVisible());
  }

  // Rendered in a light and in a dark palette, every line of text stands out from its ground
  // by 4.5:1 at least (WCAG's level for text), the status line takes the palette, and the
  // icons keep their ink apart from their paper (3:1, WCAG's level for graphics).
  void textAndIconsReadInEitherPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }

  void textAndIconsReadInEitherPalette() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    QPalette palette = before;
    if (dark) {
      palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
      palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
      palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
      palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
      palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
      palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    }
    QApplication::setPalette(palette);
    w().statusLine()->setText("A line in the status bar");
    w().statusBar()->show();
    wordBox()->setText("table");
    PressKey(Qt::Key_Return);
    QApplication::processEvents();
    for (QLabel* label : w().findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const double contrast = TextContrast(label->grab().toImage());
      QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 \"%2\": %3:1")
                                               .arg(label->objectName(), label->text())
                                               .arg(contrast, 0, 'f', 1)));
    }
    const QImage bar = w().statusBar()->grab().toImage();
    QCOMPARE(bar.pixelColor(2, bar.height() / 2).lightness() < 128, dark);
    const QColor ground = palette.color(QPalette::Window);
    for (QAction* action : {actions().load, actions().check, actions().closeSpellings,
                            actions().matchPattern, actions().caseSwitch, actions().help}) {
      QImage icon(24, 24, QImage::Format_ARGB32);
      icon.fill(ground);
      QPainter(&icon).drawPixmap(0, 0, action->icon().pixmap(24));
      const double contrast = TextContrast(icon);
      QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1 on the window: %2:1")
                                             .arg(action->toolTip())
                                             .arg(contrast, 0, 'f', 1)));
    }
    // The grid of Match pattern: ink and paper apart, not one tile.
    const double grid = IconContrast(actions().matchPattern->icon().pixmap(24).toImage());
    QVERIFY2(grid >= 3, qPrintable(QStringLiteral("Match pattern's grid: %1:1").arg(grid)));
    QApplication::setPalette(before);
  }

  // What a screen reader is told: every control and line of the form has a name, the list is
  // "Results" with its columns "Distance" and "Word", the tool bar's buttons are named by
  // their commands, and only the widget with the keyboard focus says it is focused.
  void screenReadersGetNamesAndOneFocus() {
    ListMatches("ta*");
    QVERIFY(ActivateMainWindow(w()));
    wordBox()->setFocus();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(resultsList());
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Results"));
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table);
    QCOMPARE(resultsList()->model()->headerData(ResultsModel::kDistanceColumn, Qt::Horizontal),
             QVariant(QStringLiteral("Distance")));
    QCOMPARE(resultsList()->model()->headerData(ResultsModel::kWordColumn, Qt::Horizontal),
             QVariant(QStringLiteral("Word")));
    for (QWidget* control : std::initializer_list<QWidget*>{
             wordBox(), resultsList(), dictionaryLabel(), w().form()->languageLabel(),
             w().form()->caseLabel(), w().form()->existenceMark(), message(), note(),
             w().statusLine()}) {
      const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w().toolBar());
    for (int i = 0; i < bar->childCount(); ++i) {
      QAccessibleInterface* button = bar->child(i);
      // Separators are no controls; the overflow button, though hidden, is listed too.
      if (button->role() == QAccessible::Separator || button->role() == QAccessible::Client) {
        continue;
      }
      QVERIFY2(!button->text(QAccessible::Name).isEmpty(),
               qPrintable(QStringLiteral("tool bar item %1, role %2").arg(i).arg(button->role())));
    }
    // The word box has the focus; no row of the list claims it as well.
    QVERIFY(QAccessible::queryAccessibleInterface(wordBox())->state().focused);
    QStringList focusedCells;
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleInterface* cell = table->cellAt(row, column);
        if (cell && cell->state().focused) focusedCells << cell->text(QAccessible::Name);
      }
    }
    QVERIFY2(focusedCells.isEmpty(), qPrintable(focusedCells.join(", ")));
    // Tab to the list: now its current row is focused, and the word box no longer.
    PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), resultsList());
    QVERIFY(!QAccessible::queryAccessibleInterface(wordBox())->state().focused);
    QVERIFY(table->cellAt(0, ResultsModel::kWordColumn)->state().focused);
    QCOMPARE(SelectedResult(w()), ResultLines(w()).front());
  }

  // About says what the program is and under which licence it comes.
  void aboutNamesTheLicence() {
    QString text;
    const QString failure = RunWithModals([&] { actions().about->trigger(); },
                                          {{"QMessageBox", [&](QWidget* box) {
                                              text = qobject_cast<QMessageBox*>(box)->text();
                                              qobject_cast<QMessageBox*>(box)->accept();
                                            }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(text.contains("Velk ") && text.contains("MIT licence (Expat)"), qPrintable(text));
  }

  void resultsListTakesTheExtraRoom() {
    const int wordBoxHeight = wordBox()->height();
    const int resultsHeight = resultsList()->height();
    w().resize(w().width(), w().height() + 200);
    // The layout follows the resize through the event loop, hence the waiting compare. All 200
    // extra pixels must land in the list. The word box is compared only afterwards, when the new
    // layout is in place.
    QTRY_COMPARE(resultsList()->height(), resultsHeight + 200);
    QCOMPARE(wordBox()->height(), wordBoxHeight);
  }

  void toolBarHoldsTheCommandsInOrder() {
    QStringList entries;
    // Separators are recorded as "|", so the final compare checks the grouping of the buttons as
    // well as their order.
    for (QAction* action : w().toolBar()->actions()) {
      if (action->isSeparator()) {
        entries << "|";
        continue;
      }
      // The ampersand marks the menu's access key. It is taken out here because the tool tip must
      // show the plain name.
      entries << action->text().remove(u'&');
      const QString keys = action->shortcut().toString(QKeySequence::NativeText);
      QVERIFY2(!keys.isEmpty(), qPrintable(action->text()));
      // entries.back() is the name added just above, so the tip is the name with its key in
      // brackets, for example "Switch case sensitivity (Ctrl+4)" where the platform writes the key
      // that way.
      QCOMPARE(action->toolTip(), entries.back() + " (" + keys + ")");
      QVERIFY2(!action->icon().pixmap(16).isNull(), qPrintable(action->text()));
      // A tool bar that is too narrow hides the buttons that do not fit behind its extension
      // arrow, so this also shows that the window opens wide enough for all of them.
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
      // Each pixel is compared with the top left one, and both loops stop at the first difference.
      // An icon that came out blank or fully transparent has one value throughout and fails,
      // although its image is not null.
      for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
          drawn = image.pixel(x, y) != image.pixel(0, 0);
      }
      QVERIFY2(drawn, name);
    }
  }

  // The key column says how the check is started: "Return", "Ctrl+1" or "button". checkExistence()
  // knows just these three, and another value would start no check.
  void checkExistence_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("caseMatters");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString yes = "This word exists", no = "This word does not exist";
    QTest::newRow("word, Return") << "table" << false << "Return" << yes;
    QTest::newRow("other case matches, Ctrl+1") << "TABLE" << false << "Ctrl+1" << yes;
    QTest::newRow("mixed case, tool bar") << "tAbLe" << false << "button" << yes;
    // This row and the next belong together: with case counting, "TABLE" is not in the list but
    // "Table" is, so the mode compares the letters and does not simply refuse capitals.
    QTest::newRow("case matters, other case") << "TABLE" << true << "Return" << no;
    QTest::newRow("case matters, listed case") << "Table" << true << "Return" << yes;
    // "tabl" begins table, tables and tablet, but is not an entry itself; only a whole word
    // counts.
    QTest::newRow("prefix of a word") << "tabl" << false << "Return" << no;
    QTest::newRow("empty word box") << "" << false << "Return" << no;
    QTest::newRow("character outside the code page")
        << QString::fromUtf8("tabl\u20ACe") << false << "Return" << no;
    // As a pattern, "tab?e" would fit "table". The answer no shows that a check takes the question
    // mark as an ordinary character.
    QTest::newRow("pattern characters are plain here") << "tab?e" << false << "Return" << no;
  }

  void checkExistence() {
    QFETCH(QString, word);
    QFETCH(bool, caseMatters);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Every row has its own new shell, which starts in either-case mode, so one click is enough to
    // make case matter.
    if (caseMatters) ClickToolButton(w(), actions().caseSwitch);
    // The count is planted so that the compare below can tell a title that the check reset from
    // one it never touched.
    resultsGroup()->setTitle("Results (9)");  // as a search would have left it
    TypeText(word);
    if (key == "Return") PressKey(Qt::Key_Return);
    if (key == "Ctrl+1") PressKey(Qt::Key_1, Qt::ControlModifier);
    if (key == "button") ClickToolButton(w(), actions().check);
    QCOMPARE(message()->text(), expected);
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
    QVERIFY(wordBox()->isEnabled());
    // The focus has to be in the word box after the tool bar button as well, so the user can type
    // the next word at once.
    QCOMPARE(QApplication::focusWidget(), wordBox());
  }

  void caseSwitchFlipsWithEachTap() {
    QToolButton* button =
        qobject_cast<QToolButton*>(w().toolBar()->widgetForAction(actions().caseSwitch));
    // Checked stands for either case, not for case sensitivity: the button starts down, and the
    // tap that raises it switches to exact case.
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
    // Nothing is typed again: "TABLE" is still in the box, so the changed mode alone turns the
    // answer from no to yes.
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
  }

  // Copy takes the selected words, one per line, in list order: the first as listed, rows
  // picked with the keys, every row after Ctrl+A; nothing when none is selected.
  void copyTakesTheResultsSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ListMatches("?able");
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    // No row has been picked yet, so this shows that a search leaves its first row selected.
    ClickToolButton(w(), actions().copy);
    QCOMPARE(clipboard->text(), QStringLiteral("Table"));
    resultsList()->setFocus();
    // Shift extends the selection from the first row, so two steps take in rows 0 to 2.
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    // With several rows each word ends in a line break, the last one too; a single row, as above
    // and below, is copied without any break.
    QCOMPARE(clipboard->text(), QStringLiteral("Table\ncable\ntable\n"));
    // Up without Shift drops the selection and moves from the last row to the one above, which
    // leaves just "cable".
    PressKey(Qt::Key_Up);
    ClickToolButton(w(), actions().copy);
    QCOMPARE(clipboard->text(), QStringLiteral("cable"));
    // The list may still have a current row after this. Copy must go by the selection, and with
    // none it leaves the clipboard as it was instead of emptying it.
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
    // The box still held the pattern "?able". Clearing it means that "stable" can only have come
    // from this paste; the same is done before the second one.
    wordBox()->clear();
    resultsList()->setFocus();
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(wordBox()->text(), QStringLiteral("stable"));
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    resultsList()->setFocus();
    wordBox()->clear();
    ClickToolButton(w(), actions().paste);
    QCOMPARE(wordBox()->text(), QStringLiteral("stable"));
    // Pasting leaves the count in the title, while a check would have set it back to "Results".
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (3)"));
  }

  // Return on a row, or a double click, puts its word in the word box and checks it; the
  // list stays for the next choice.
  void choosingAResultChecksIt() {
    ListMatches("?able");
    resultsList()->setFocus();
    // The search selected row 0, "Table", so one step down reaches "cable".
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    QCOMPARE(wordBox()->text(), QStringLiteral("cable"));
    QCOMPARE(message()->text(), QStringLiteral("This word exists"));
    QCOMPARE(ResultLines(w()), (QStringList{"Table", "cable", "table"}));
    const QModelIndex third = resultsList()->model()->index(2, ResultsModel::kWordColumn);
    // Mouse events for a list go to its viewport, and visualRect() gives its rectangle in the
    // viewport's coordinates.
    QWidget* rows = resultsList()->viewport();
    const QPoint at = resultsList()->visualRect(third).center();
    // An item view takes a double click for one on a row only if that row was the last one
    // pressed, so a plain click goes first.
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
    QTest::newRow("a line separator") << "ab" << 1 << 0 << QString::fromUtf8("one\u2028two")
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
    // With no selection the start column is the place to insert, so the cursor is put there
    // explicitly; setText() had left it at the end.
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
    // ListMatches() gave the focus back to the main window with the word box active, so the first
    // Tab starts there. Two steps in either direction come back to it, so nothing else, such as a
    // tool button, takes part in the Tab order.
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
      QVERIFY2(text.contains(HelpFilePath()) && text.contains("there is no such file"),
               qPrintable(text));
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
    // A pre block is set in the fixed-width font, so one letter's width turns a share of the
    // screen into a number of letters. On a screen 1000 pixels wide with letters of 10 pixels,
    // 0.85 gives about 85 letters, 3.0 about 300 and 0.0 an empty example.
    const int letterWidth =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont)).horizontalAdvance(u'x');
    const QString example(static_cast<int>(exampleShare * room.width() / letterWidth), u'x');
    const QString page = WriteFile(
        FilesDir() + "/help.htm", QStringLiteral("<html><body><p>%1</p><pre>%2</pre></body></html>")
                                      .arg(QString("word ").repeated(400), example)
                                      .toUtf8());
    help->hide();
    // Taken before showFile(), which may widen the window; the later compares need the width from
    // before.
    const QSize usual = help->size();
    help->showFile(page);
    // The frame's title bar and borders are known only once the window is on the screen, and the
    // limit applies to the frame, not just to the page inside it.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QSize outside = help->frameGeometry().size();
    QVERIFY2(outside.width() <= room.width() && outside.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(outside.width())
                            .arg(outside.height())
                            .arg(room.width())
                            .arg(room.height())));
    // The scroll bar's maximum is how far the page can move sideways: 0 means that the longest
    // line fits, more than 0 that part of it is out of view.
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
                                 "&View: &Alphabetical order",
                                 "&Dictionaries: " + WithAccessKeys(BundledNames()).join(", "),
                                 "&Help: &Help, &About Velk"}));
    // The bundled dictionaries are told apart, and the one in use is checked.
    const QStringList names = BundledNames();
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(CheckedDictionaries(), QStringList());  // the remembered one is from elsewhere
    for (QAction* entry : actions().dictionaries->actions()) {
      if (!entry->data().toString().endsWith("/english-huge.bin")) continue;
      entry->trigger();
      QCOMPARE(w().dictionaryPath(), bundled + "/english-huge.bin");
    }
    QCOMPARE(CheckedDictionaries(), QStringList{bundled + "/english-huge.bin"});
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
    // "table" is the word itself at distance 0; "able" lacks one letter and "cable" has one
    // changed, both 1. The nearest comes first, and the word of 200 letters is too far off to be
    // listed.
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
    // The star stands for a run of letters, so "x*" finds the long word, which has to come back
    // whole and in one row.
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
    // "zebra" is not in the shared dictionary, so the last check can say yes only if the dropped
    // file really was opened.
    const QString zebra = WriteDictionary(FilesDir() + "/dropped/zebra.bin", {"zebra"});
    // The casts give the branches one common pointer type. For the list the viewport is the
    // target, since that is where a list receives drags.
    QWidget* widget = target == "word box"       ? static_cast<QWidget*>(wordBox())
                      : target == "results list" ? resultsList()->viewport()
                                                 : static_cast<QWidget*>(&w());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(zebra)});
    // The file's address is offered as text too. A box that took the drop as text would show it,
    // which is why the word box must still be empty afterwards.
    data.setText(QUrl::fromLocalFile(zebra).toString());
    const QPoint at = widget->rect().center();
    // A drop follows an accepted drag, so the enter event goes first, with the same data and
    // place. sendEvent() returns after the event is handled, so the label can be read without
    // waiting.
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
    // Kept to compare with the mark for a missing word: the two states must differ in the visible
    // text, not only in the tool tip.
    const QString exists = mark->text();
    // The word stays "TABLE"; the mark has to follow the switch by itself, without another key
    // typed in the box.
    PressKey(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(w().form()->caseLabel()->text(), QStringLiteral("Case must match"));
    QCOMPARE(mark->toolTip(), QStringLiteral("This word does not exist"));
    QVERIFY(mark->text() != exists);
    PressKey(Qt::Key_Return);  // the check agrees with the mark
    QCOMPARE(message()->text(), QStringLiteral("This word does not exist"));
    wordBox()->clear();
    // An empty box gets no mark at all, although a check of an empty box answers that the word
    // does not exist.
    QCOMPARE(mark->text(), QString());
  }

  // Several files dropped: the first opens and the window says the rest were left; text
  // dropped anywhere but the word box goes into the word box.
  void dropsOfSeveralFilesAndOfText() {
    const QString zebra = WriteDictionary(FilesDir() + "/dropped/zebra.bin", {"zebra"});
    const QString other = WriteDictionary(FilesDir() + "/dropped/other.bin", {"other"});
    // Returns whether both events were accepted and leaves the verdict to the caller, since
    // QVERIFY uses a plain return and would not compile in a function that gives back a bool.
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
    // As with pasting, only the first line is taken. It replaces nothing and starts no search,
    // even though "zeb*" would find a word.
    QCOMPARE(wordBox()->text(), QStringLiteral("zeb*"));
    QCOMPARE(ResultLines(w()), QStringList());
  }

  // The path and the language the file records side by side. The Dictionaries menu names
  // the bundled dictionaries by their languages, or by their files where they record none;
  // two of one language are told apart by their sizes, then by their files. Each item has an
  // access key of its own, and the dictionary in use, alone, is checked.
  void dictionariesGoByTheirLanguages() {
    const QString bundled = FilesDir() + "/bundled";
    const CodePage& greekPage = *CodePage::Named("WINDOWS-1253");
    const QString greek = WriteDictionary(bundled + "/greek.bin", {greekPage.FromUtf8("σοφία")},
                                          greekPage, {"el", "Greek"});
    WriteDictionary(bundled + "/english.bin", {"table"}, CodePage::Windows1252(),
                    {"en", "English"});
    WriteDictionary(bundled + "/english-old.bin", {"table"}, CodePage::Windows1252(),
                    {"en", "English"});
    WriteDictionary(bundled + "/english-huge.bin", {"table", "tables", "tablet"},
                    CodePage::Windows1252(), {"en-US", "English (United States)"});
    WriteDictionary(bundled + "/norwegian-bokmaal.bin", {"bok"});
    app.reset();
    const QByteArray installed = qgetenv("VELK_DICTIONARY_DIR");
    qputenv("VELK_DICTIONARY_DIR", bundled.toLocal8Bit());
    SetSystemDefaultDictionary(bundled + "/english.bin");
    QVERIFY((app = StartShell()));
    qputenv("VELK_DICTIONARY_DIR", installed);
    QStringList names;
    QSet<QChar> keys;
    for (QAction* entry : actions().dictionaries->actions()) {
      names << QString(entry->text()).remove(u'&');
      const qsizetype key = entry->text().indexOf(u'&');
      QVERIFY2(key >= 0, qPrintable(entry->text()));
      keys.insert(entry->text()[key + 1].toLower());
    }
    QCOMPARE(names,
             (QStringList{"English (1 word, english-old.bin)", "English (1 word, english.bin)",
                          "English (United States, 3 words)", "Greek", "Norwegian bokmaal"}));
    QCOMPARE(keys.size(), names.size());
    QCOMPARE(CheckedDictionaries(), QStringList());  // the remembered one is from elsewhere
    actions().dictionaries->actions().at(3)->trigger();
    QCOMPARE(dictionaryLabel()->text(), greek);
    QCOMPARE(CheckedDictionaries(), QStringList{greek});
    QCOMPARE(w().form()->languageLabel()->text(), QStringLiteral("Greek"));
    // A file that no longer opens leaves the check where it was.
    WriteFile(bundled + "/english.bin", "not a dictionary any more");
    const QString failure = RunWithModals(
        [&] { actions().dictionaries->actions().at(1)->trigger(); },
        {{"QMessageBox", [](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(CheckedDictionaries(), QStringList{greek});
    // A dictionary from elsewhere checks none.
    QVERIFY(w().openDictionary(dictionaryFile));
    QCOMPARE(CheckedDictionaries(), QStringList());
    QCOMPARE(w().form()->languageLabel()->text(), QString());
  }

  // The window opens at a size that shows a screenful of results, and comes back where the
  // user left it.
  void sizeAndPlaceAreRemembered() {
    QVERIFY(w().height() >= 400);
    QVERIFY(w().width() >= w().toolBar()->sizeHint().width());
    const QRect moved(60, 50, 530, 470);
    w().setGeometry(moved);
    // A window system may apply a move late, so the new place is awaited before the shell ends;
    // otherwise the old one could be stored.
    QTRY_COMPARE(w().geometry(), moved);
    app.reset();
    // Started without ForgetSettings(), unlike in init(), so the stored place and dictionary are
    // what the new window finds.
    QVERIFY((app = StartShell()));
    QCOMPARE(w().geometry(), moved);
    QCOMPARE(dictionaryLabel()->text(), dictionaryFile);
  }

  // With no dictionary, a check says so instead of answering.
  void checkWithoutADictionarySaysSo() {
    app.reset();
    // Takes the place of the file that init() recorded, so the shell starts with a path that
    // cannot be opened.
    RememberDictionary(FilesDir() + "/missing.bin");
    QVERIFY((app = StartShell()));
    QCOMPARE(dictionaryLabel()->text(), QStringLiteral("No loaded dictionary"));
    // The label says only that nothing is loaded; the path and, after the colon, the reason are in
    // its tool tip.
    QVERIFY(dictionaryLabel()->toolTip().startsWith(FilesDir() + "/missing.bin: "));
    TypeText("table");
    PressKey(Qt::Key_Return);
    QCOMPARE(message()->text(), QStringLiteral("No loaded dictionary"));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
  }

  void quitKeyClosesTheWindow() {
    PressKey(Qt::Key_Q, Qt::ControlModifier);
    // The window is gone from the screen but w() can still be asked, because the shell itself
    // lives until cleanup().
    QVERIFY(!w().isVisible());
  }
};

// The macro supplies the program's entry point. The moc file included after it holds the generated
// code for the Q_OBJECT classes above, which are defined in a source file and not in a header;
// without it the slots could not be found or linked.
VELK_SHELL_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
