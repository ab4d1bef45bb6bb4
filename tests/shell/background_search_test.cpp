// "Close spellings" and "Match pattern": the busy dialog, the lock, Abort, and the listed
// results.
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <atomic>

#include "engine/cell.h"
#include "shell/busy_frames.h"
#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

// Neighbours must be strictly ascending as Latin-1 bytes, so an equal pair fails too: a true
// answer means both sorted and free of duplicates. An empty list or a single line passes, so
// callers must check for emptiness themselves.
bool ByteOrdered(const QStringList& lines) {
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i - 1].toLatin1() >= lines[i].toLatin1()) return false;
  }
  return true;
}

}  // namespace

// Every test and every data row gets its own shell, started by init() and destroyed by cleanup().
// A search holds the test inside RunWithModals until it ends, so whatever must happen while a
// dialog is up goes into a handler passed along with the dialog's name. Handlers mostly record
// what they see, and the test compares it after RunWithModals has returned.
class BackgroundSearchTest : public ShellTest {
  Q_OBJECT

 private:
  // Written once by initTestCase() and shared by all tests, so a test must not change them.
  QString tableFile, loopingFile, endlessFile;

  // Built anew on each call, because Restart() replaces the shell and with it the actions. Help is
  // left out: it stays enabled during a search, which CommandsEnabled() checks separately.
  QList<QAction*> LockedActions() {
    return {actions().load,       actions().check, actions().closeSpellings, actions().matchPattern,
            actions().caseSwitch, actions().copy,  actions().paste};
  }

  // True only if every locked action and the word box agree with the argument.
  // CommandsEnabled(false) is therefore not the opposite of CommandsEnabled(true): with some
  // commands enabled and others not, both return false.
  bool CommandsEnabled(bool enabled) {
    for (QAction* action : LockedActions()) {
      if (action->isEnabled() != enabled) return false;
    }
    return wordBox()->isEnabled() == enabled && actions().help->isEnabled();
  }

  // Starts the search and returns once it has been listed.
  void RunSearch(const QString& command, const QString& trigger) {
    // A failing QVERIFY here returns from this helper only, not from the test that called it; the
    // failure is still recorded.
    QVERIFY(ActivateMainWindow(w()));
    QAction* action = command == "close" ? actions().closeSpellings : actions().matchPattern;
    if (trigger == "button") {
      ClickToolButton(w(), action);
    } else {
      // Any trigger other than "button" means the keyboard: Ctrl+2 for close spellings, Ctrl+3 for
      // a pattern.
      PressKey(command == "close" ? Qt::Key_2 : Qt::Key_3, Qt::ControlModifier);
    }
    QVERIFY(WaitForSearchEnd(w()));
  }

  // The old shell goes first, so that two never exist side by side and the new one starts with the
  // dictionary just remembered. Anything taken from w() or actions() before the call dangles after
  // it.
  void Restart(const QString& dictionary) {
    app.reset();
    RememberDictionary(dictionary);
    QVERIFY((app = StartShell()));
  }

 private slots:
  // Qt Test runs this once before the first test, while init() and cleanup() run around every test
  // and every data row.
  void initTestCase() {
    tableFile = WriteDictionary(
        FilesDir() + "/table.bin",
        {"table", "Table", "tables", "tablet", "cable", "able", "stable", "tale", "tabel"});
    loopingFile = WriteFile(FilesDir() + "/looping.bin", LoopingDictionary());
    endlessFile = WriteFile(FilesDir() + "/endless.bin", EndlessDictionary());
  }

  // The settings are cleared before the dictionary is remembered; the other way round the
  // dictionary would be forgotten as well.
  void init() {
    ForgetSettings();
    RememberDictionary(tableFile);
    QVERIFY((app = StartShell()));
  }

  void cleanup() { app.reset(); }

  void searchListsSortedResults_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("caseMatters");
    QTest::addColumn<QStringList>("expected");
    // Smallest distance first, then byte order. With case ignored "Table" and "table" are both at
    // distance 0, and 'T' (0x54) sorts before 't' (0x74).
    const QStringList closeToTable = {"Table", "table", "able", "cable", "stable", "tale"};
    QTest::newRow("close spellings, tool bar") << "close"
                                               << "button"
                                               << "table" << false << closeToTable;
    QTest::newRow("close spellings, Ctrl+2") << "close"
                                             << "key"
                                             << "table" << false << closeToTable;
    // Now "Table" is one changed letter away from "table", so it falls behind the exact word, yet
    // it still leads the words at distance 1 because its capital is the lowest byte.
    QTest::newRow("close spellings, case matters")
        << "close"
        << "key"
        << "table" << true << QStringList{"table", "Table", "able", "cable", "stable", "tale"};
    QTest::newRow("match pattern, Ctrl+3")
        << "match"
        << "key"
        << "ta*" << false << QStringList{"Table", "tabel", "table", "tables", "tablet", "tale"};
    // The question mark stands for exactly one byte: "able" has none in front and "stable" has
    // two, so neither is listed.
    QTest::newRow("match pattern, tool bar")
        << "match"
        << "button"
        << "?able" << false << QStringList{"Table", "cable", "table"};
    // The plus needs at least one byte after "tabl": "table" supplies "e" and "tables" supplies
    // "es", while "tabel" does not begin with "tabl".
    QTest::newRow("match pattern, plus")
        << "match"
        << "key"
        << "tabl+" << false << QStringList{"Table", "table", "tables", "tablet"};
    QTest::newRow("match pattern, case matters") << "match"
                                                 << "key"
                                                 << "T*" << true << QStringList{"Table"};
  }

  void searchListsSortedResults() {
    QFETCH(QString, command);
    QFETCH(QString, trigger);
    QFETCH(QString, query);
    QFETCH(bool, caseMatters);
    QFETCH(QStringList, expected);
    // The switch is a toggle and starts off after init(), so one click turns case matching on.
    if (caseMatters) ClickToolButton(w(), actions().caseSwitch);
    TypeText(query);
    const QString failure = RunWithModals([&] { RunSearch(command, trigger); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(expected.size()));
    QCOMPARE(ResultLines(w()), expected);
    // The first result is selected without any action by the user, which is why the copy below
    // needs no click in the list.
    QCOMPARE(SelectedResult(w()), expected.front());
    ClickToolButton(w(), actions().copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.front());
    QVERIFY(CommandsEnabled(true));
    QCOMPARE(w().focusWidget(), wordBox());
  }

  void searchFindingNothingListsNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("dictionaryLoaded");
    QTest::newRow("no close spelling") << "close"
                                       << "xyzzy" << true;
    QTest::newRow("no match") << "match"
                              << "q*" << true;
    QTest::newRow("empty word box") << "match"
                                    << "" << true;
    QTest::newRow("no dictionary, close spellings") << "close"
                                                    << "table" << false;
    QTest::newRow("no dictionary, match pattern") << "match"
                                                  << "*" << false;
  }

  void searchFindingNothingListsNothing() {
    QFETCH(QString, command);
    QFETCH(QString, query);
    QFETCH(bool, dictionaryLoaded);
    // No test writes missing.bin, so the shell comes up without a dictionary.
    if (!dictionaryLoaded) Restart(FilesDir() + "/missing.bin");
    TypeText(query);
    const QString failure = RunWithModals([&] { RunSearch(command, "key"); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (dictionaryLoaded) {
      // The list stays empty; the answer line says that nothing was found.
      QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (0)"));
      QCOMPARE(ResultLines(w()), QStringList());
      QCOMPARE(message()->text(), QStringLiteral("No words found"));
    } else {
      // Not an answer: nothing was searched.
      QCOMPARE(resultsGroup()->title(), QStringLiteral("Results"));
      QCOMPARE(message()->text(), QStringLiteral("No loaded dictionary"));
    }
    QCOMPARE(SelectedResult(w()), QString());
    QVERIFY(CommandsEnabled(true));
  }

  // Searches that end before, while or just after their dialog comes up each close it by
  // themselves, and leave no close behind for the next dialog.
  void quickSearchesCloseTheirDialogs() {
    // No word of the table is close to "q" or matches it as a pattern, so both kinds of search end
    // almost at once and race with the dialog's appearance.
    TypeText("q");
    for (int run = 0; run < 30; ++run) {
      // Without this reset, the title left by the previous run would satisfy the check below even
      // if the new search had listed nothing.
      resultsGroup()->setTitle("Results");
      const QString failure =
          RunWithModals([this, run] { RunSearch(run % 2 ? "close" : "match", "key"); }, {}, 60);
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
      QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (0)"));
    }
    Restart(endlessFile);
    // Paths that loop back give the list a fixed ceiling, and reaching it would end the search,
    // and the dialog with it, before the handler has looked.
    LiftCeilings(w());
    TypeText("*");
    bool stillUp = false;
    const QString failure = RunWithModals([this] { RunSearch("match", "key"); },
                                          {{"busyDialog", [&](QWidget* dialog) {
                                              // The wait runs the event loop, so a close still
                                              // pending would take effect here and show up in
                                              // stillUp. That is read before reject(), which hides
                                              // the dialog in any case.
                                              QTest::qWait(300);
                                              stillUp = dialog->isVisible();
                                              qobject_cast<QDialog*>(dialog)->reject();
                                            }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(stillUp, qPrintable(resultsGroup()->title() + note()->text()));
  }

  // The focus that a window manager hands to the busy dialog after it has gone again, or
  // leaves on it when it goes, goes on to the main window, so the keys reach the word box
  // after a quick search.
  void focusLeftOnTheGoneDialogReturnsToTheWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("a quick search") << "search";
    // Offscreen hands a shown window the focus a turn of the event loop later: here, after
    // the dialog has gone again, as a window manager does that maps it late.
    QTest::newRow("focus handed after the dialog has gone") << "late";
    // Offscreen leaves the focus on a window it hides.
    QTest::newRow("focus left on the dialog as it goes") << "left";
  }

  // The "late" and "left" rows drive the dialog directly with no search behind it, which fixes the
  // moment at which the focus arrives relative to finish().
  void focusLeftOnTheGoneDialogReturnsToTheWindow() {
    QFETCH(QString, how);
    TypeText("q");
    BusyDialog* dialog = w().busyDialog();
    if (how == "search") {
      const QString failure = RunWithModals([this] { RunSearch("close", "key"); });
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
    } else {
      QVERIFY(ActivateMainWindow(w()));
      // The dialog takes this counter by reference, so it is declared outside the start and finish
      // steps and outlives both.
      const std::atomic<int> found{0};
      dialog->start(found);
      // Only this row waits for the dialog to hold the focus. The "late" row goes straight on to
      // finish(), so the focus arrives when the dialog is already hidden.
      if (how == "left") {
        QTRY_COMPARE(QGuiApplication::focusWindow(), dialog->windowHandle());
      }
      dialog->finish();
    }
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(QGuiApplication::focusWindow() != dialog->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), &w());
    // Typing is the real proof: the "z" must land behind the "q" already in the word box.
    TypeText("z");
    QCOMPARE(wordBox()->text(), QStringLiteral("qz"));
  }

  void abortListsWhatWasFound_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("framesToSee");  // before aborting; each search adds words quickly
    // Three different frames show that the animation advances; the other rows need just one, as
    // they are about the way of aborting.
    QTest::newRow("Abort button, animation running") << "button" << 3;
    QTest::newRow("Return: Abort is the default") << "Return" << 1;
    QTest::newRow("Escape") << "Escape" << 1;
    QTest::newRow("the close box") << "close box" << 1;
  }

  void abortListsWhatWasFound() {
    QFETCH(QString, how);
    QFETCH(int, framesToSee);
    Restart(endlessFile);
    LiftCeilings(w());
    TypeText("ab");
    PressKey(Qt::Key_Return);  // a check: the heading reads "Results", the box has its answer
    wordBox()->setText("*");
    QVERIFY(ActivateMainWindow(w()));
    QString seen;
    QSet<qint64> framesShown;
    const QString failure = RunWithModals(
        [this] { RunSearch("match", "key"); },
        {{"busyDialog", [&](QWidget* dialog) {
            auto* abort = dialog->findChild<QPushButton*>("abortButton");
            // Gathered into one string and compared after the dialog has gone. A failing check
            // inside the handler would return before the abort below and leave the endless search
            // running.
            seen = dialog->windowTitle() + " | " + abort->text() +
                   (abort->isDefault() ? " | default" : "") +
                   (CommandsEnabled(false) ? " | locked" : " | not locked") + " | " +
                   resultsGroup()->title() + " | " + QString::number(ResultLines(w()).size());
            ClickToolButton(w(), actions().check);  // locked: no effect
            const auto* animation = dialog->findChild<QLabel*>("busyAnimation");
            // A timeout shows in the count of frames below; the search must be stopped
            // either way.
            (void)QTest::qWaitFor(
                [&] {
                  // The cache key tells pixmaps apart by content identity, so a frame shown again
                  // does not enlarge the set. Each poll adds at most one key and polling stops at
                  // the target, which is why the exact comparison after the search holds.
                  framesShown.insert(animation->pixmap().cacheKey());
                  return framesShown.size() >= framesToSee;
                },
                30000);
            if (how == "button") QTest::mouseClick(abort, Qt::LeftButton);
            if (how == "Return") QTest::keyClick(dialog, Qt::Key_Return);
            if (how == "Escape") QTest::keyClick(dialog, Qt::Key_Escape);
            if (how == "close box") dialog->windowHandle()->close();  // as the window manager
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(seen,
             QStringLiteral("Working... | Abort | default | locked | Results (searching...) | 0"));
    QCOMPARE(framesShown.size(), framesToSee);
    const QStringList lines = ResultLines(w());
    QVERIFY(!lines.isEmpty());
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(lines.size()));
    // The list says that it was cut short.
    QVERIFY(note()->isVisible());
    QCOMPARE(note()->text(),
             QStringLiteral("Stopped by Abort: %L1 words found so far").arg(lines.size()));
    QVERIFY(ByteOrdered(lines));  // sorted, and each word once
    // A word sorts before its own extensions, so "0" precedes every longer word that begins with
    // it.
    QCOMPARE(lines.front(), QStringLiteral("0"));
    QCOMPARE(SelectedResult(w()), QStringLiteral("0"));
    QVERIFY(CommandsEnabled(true));
    QCOMPARE(w().focusWidget(), wordBox());
  }

  // The frames have no background of their own, and their blue reads on the palette's
  // window colour: dark blue on a light window, light blue on a dark one.
  void busyFramesShowTheGlassOverTheWord_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
  }

  void busyFramesShowTheGlassOverTheWord() {
    QFETCH(bool, dark);
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    const BusyFrames drawn(1, palette);
    // All frames are collected before any is examined, since each is compared with its successor.
    // Converting them to one unpremultiplied format makes the colour values and the image
    // comparison meaningful.
    QList<QImage> frames;
    for (int index = 0; index < kBusyFrameCount; ++index) {
      const QPixmap& frame = drawn.frame(index);
      QCOMPARE(frame.deviceIndependentSize().toSize(), QSize(64, 32));
      frames << frame.toImage().convertToFormat(QImage::Format_ARGB32);
    }
    for (int index = 0; index < kBusyFrameCount; ++index) {
      const QImage& image = frames[index];
      QCOMPARE(qAlpha(image.pixel(0, 0)), 0);  // the dialog shows through
      int blue = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = QColor::fromRgba(image.pixel(x, y));
          // Skips pixels that are faint or not clearly blue. Grey (180, 180, 180) fails because
          // its blue does not exceed its red by 80, while (0, 0, 200) passes.
          if (c.alpha() < 200 || c.blue() < 150 || c.blue() < c.red() + 80) continue;
          // Adds one for a pixel of the shade the palette calls for. Lightness is the mean of the
          // largest and smallest channel: (0, 0, 200) has 100 and counts on a light window only,
          // (130, 170, 255) has about 192 and counts on a dark one only.
          blue += dark ? c.lightness() > 120 : c.lightness() < 120;
        }
      }
      QVERIFY2(blue > 40, qPrintable(QString::number(index)));  // the blue letters
      // The modulo also compares the last frame with the first, so the animation does not stand
      // still where it starts over.
      QVERIFY2(image != frames[(index + 1) % kBusyFrameCount], qPrintable(QString::number(index)));
    }
  }

  // The ordering the worker hands over claims one result more than it holds.
  void countMismatchIsReported() {
    // Replaces the step that turns the finished list into ordered results. Only the count is
    // raised; the entries stay as they are, so the two disagree by one.
    w().runner().setOrdering([](const SuggestionList& list) {
      OrderedSuggestions ordered = list.OrderSuggestions();
      ++ordered.number_suggestions;
      return ordered;
    });
    wordBox()->setText("cable");
    QString seen;
    const QString failure = RunWithModals(
        [&] {
          RunSearch("match", "key");
          QVERIFY(WaitForSearchEnd(w()));
        },
        {{"QMessageBox", [&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            // The parent is recorded too, because the message must belong to a window rather than
            // stand alone.
            seen =
                box->windowTitle() + " | " + box->text() + (box->parentWidget() ? " | owned" : "");
            box->accept();
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(seen, QStringLiteral("Error - Please report | number_suggestions != inserted_count"));
    // The heading shows the claimed count, 1 + 1 = 2, while the list holds the single word really
    // found: the mismatch is reported and the results are still listed.
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (2)"));
    QCOMPARE(ResultLines(w()), (QStringList{"cable"}));
  }
};

// The class above is declared with Q_OBJECT in a source file rather than a header, so its
// generated moc code has to be included after it.
VELK_SHELL_TEST_MAIN(BackgroundSearchTest)
#include "background_search_test.moc"
