// Long lists through the real window: millions of rows show, scroll and resize while the
// event loop keeps answering, a sound dictionary lists whole, the ceiling of a file whose
// words cannot be counted stops a runaway search by itself, Abort gives the window back at
// once, and running out of memory, or the file changing, during a search is said in the
// window while what was found stays listed.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <new>

#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

qint64 ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

// The most processor time the user-interface thread spent between two ticks of a 20 ms
// timer while the guarded work ran: what the window makes its user wait, whatever else the
// machine runs (time the thread waits for a core is not counted, so a loaded 2-core machine
// measures what a quiet one does).
class GapMeter {
 public:
  GapMeter() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = ThreadCpuMicroseconds();
      longest_ = std::max(longest_, now - last_);
      last_ = now;
    });
    last_ = ThreadCpuMicroseconds();
    timer_.start();
  }
  qint64 longestMs() const { return longest_ / 1000; }

 private:
  QTimer timer_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

constexpr qint64 kLongestGapMs = 100;

// An outcome of count words in byte order ("w0000000", "w0000001", ...), as a search leaves it.
std::shared_ptr<SearchOutcome> ManyWords(int count) {
  auto outcome = std::make_shared<SearchOutcome>(
      SearchKind::kMatchPattern, CodePage::Windows1252(),
      ListCeiling{static_cast<std::size_t>(count), std::size_t{1} << 30,
                  ListCeiling::Reason::kWordCount});
  char word[16];
  for (int i = 0; i < count; ++i) {
    std::snprintf(word, sizeof word, "w%07d", i);
    outcome->list.AddSuggestion(word, 0);
  }
  outcome->rows = ResultRows(outcome->list.OrderSuggestions().entries);
  outcome->counted = count;
  outcome->list.ClearSuggestions();
  return outcome;
}

QString LoopNote(int count) {
  return QStringLiteral(
             "The search stopped after %L1 results, the most a list holds for this dictionary: "
             "its paths loop back, as only a damaged file's do.")
      .arg(count);
}

}  // namespace

class LongListsTest : public ShellTest {
  Q_OBJECT

 private:
  QString loopingFile;

  void Start(const QString& dictionary) {
    app.reset();
    RememberDictionary(dictionary);
    QVERIFY((app = StartShell()));
  }

  // Runs Match pattern on the word box's text; returns the time until it is listed.
  qint64 MatchAndWait() {
    QElapsedTimer clock;
    clock.start();
    QString failure = RunWithModals([this] {
      ClickToolButton(w(), actions().matchPattern);
      if (!WaitForSearchEnd(w())) qWarning("the search did not end");
    });
    if (!failure.isEmpty()) qWarning("%s", qPrintable(failure));
    return clock.elapsed();
  }

  int Rows() { return resultsList()->model()->rowCount(); }

 private slots:
  void initTestCase() { loopingFile = WriteFile(FilesDir() + "/looping.bin", LoopingDictionary()); }

  void init() { ForgetSettings(); }

  void cleanup() { app.reset(); }

  // Four million rows: shown, scrolled to the end and back, paged, resized and selected
  // whole, with the event loop never held up.
  void fourMillionRowsStayImmediate() {
    Start(loopingFile);
    constexpr int kRows = 4'000'000;
    const std::shared_ptr<SearchOutcome> outcome = ManyWords(kRows);
    GapMeter meter;
    resultsList()->showOutcome(outcome);
    QTest::qWait(50);
    QCOMPARE(Rows(), kRows);
    QScrollBar* bar = resultsList()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QTest::qWait(50);
    QCOMPARE(resultsList()->rowAt(resultsList()->viewport()->height() - 2), kRows - 1);
    bar->setValue(bar->maximum() / 2);
    QTest::qWait(50);
    resultsList()->setFocus();
    for (int i = 0; i < 20; ++i) PressKey(Qt::Key_PageDown);
    for (int size = 0; size < 5; ++size) {
      w().resize(w().width() + 40, w().height() + 30);
      QTest::qWait(30);
    }
    PressKey(Qt::Key_A, Qt::ControlModifier);
    QTest::qWait(50);
    bar->setValue(0);
    QTest::qWait(50);
    qInfo("longest processor time between two ticks: %lld ms", meter.longestMs());
    QVERIFY2(meter.longestMs() < kLongestGapMs, qPrintable(QString::number(meter.longestMs())));
    QCOMPARE(resultsList()->selectionModel()->selection().size(), 1);  // one range, not rows
  }

  // A runaway search on a file whose paths loop stops by itself at the fixed ceiling, lists
  // what it found and says why; Ctrl+A then Copy takes every line.
  void aRunawaySearchStopsAtTheCeiling() {
    Start(loopingFile);
    // Its words are about 250 bytes long: a ceiling of this many shows the bound without
    // holding gigabytes.
    constexpr int kCeiling = 200'000;
    w().runner().setFixedCeiling(kCeiling, ListCeiling::kFixedBytes * 16);
    wordBox()->setText("*");
    qInfo("%d results listed in %lld ms", kCeiling, MatchAndWait());
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(kCeiling));
    QCOMPARE(Rows(), kCeiling);
    QCOMPARE(note()->text(), LoopNote(kCeiling));
    QVERIFY(note()->isVisible());
    QCOMPARE(SelectedResult(w()), QStringLiteral("a"));
    QVERIFY(ActivateMainWindow(w()));
    resultsList()->setFocus();
    QCOMPARE(QApplication::focusWidget(), resultsList());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ClickToolButton(w(), actions().copy);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), qsizetype{kCeiling});
    QVERIFY(copied.startsWith("a\naa\naaa\n"));
  }

  // The byte ceiling: long words reach the memory limits long before their number does.
  void longWordsStopAtTheByteCeiling() {
    Start(loopingFile);
    w().runner().setFixedCeiling(SuggestionList::kDefaultMaxEntries, 1 << 20);
    wordBox()->setText("*");
    MatchAndWait();
    const int listed = Rows();
    QVERIFY2(listed > 1000 && listed < 10000, qPrintable(QString::number(listed)));
    QCOMPARE(note()->text(), LoopNote(listed));
  }

  // Sound dictionaries list whole, bounded by their own count of words: the Polish one holds
  // more words than the fixed ceiling.
  void everyWordOfALargeDictionaryIsListed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("words");
    QTest::newRow("english-huge") << "english-huge" << 348454;
    QTest::newRow("polish") << "polish" << 4327699;
  }

  void everyWordOfALargeDictionaryIsListed() {
    QFETCH(QString, name);
    QFETCH(int, words);
    const QString file = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/" + name + ".bin";
    if (!QFile::exists(file)) QSKIP("the dictionary is not built (its word-list package)");
    Start(file);
    wordBox()->setText("*");
    GapMeter meter;
    qInfo("'*' listed in %lld ms", MatchAndWait());
    QVERIFY2(meter.longestMs() < kLongestGapMs, qPrintable(QString::number(meter.longestMs())));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(words));
    QCOMPARE(Rows(), words);
    QVERIFY(note()->text().isEmpty());
  }

  // Abort on the Polish "*" after a second: the word box and the commands work again as soon
  // as the worker has stopped, with what was found listed; the window's own share of that is
  // only the model's reset.
  void abortGivesTheWindowBackAtOnce() {
    const QString file = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/polish.bin";
    if (!QFile::exists(file)) QSKIP("polish.bin is not built (package wpolish)");
    Start(file);
    wordBox()->setText("*");
    QElapsedTimer sinceAbort;
    qint64 cpuAtAbort = 0;
    const QString failure = RunWithModals(
        [this] {
          ClickToolButton(w(), actions().matchPattern);
          QVERIFY(WaitForSearchEnd(w()));
        },
        {{"busyDialog", [&](QWidget* dialog) {
            // The first search on a file counts its words before it walks, which takes longer
            // on a slow or loaded machine: Abort once words have come, not at a fixed time.
            QTest::qWait(1000);
            QTRY_VERIFY_WITH_TIMEOUT(w().runner().found().load() > 0, 120000);
            cpuAtAbort = ThreadCpuMicroseconds();
            sinceAbort.start();
            QTest::mouseClick(dialog->findChild<QPushButton*>("abortButton"), Qt::LeftButton);
          }}});
    const qint64 cpuMs = (ThreadCpuMicroseconds() - cpuAtAbort) / 1000;
    qInfo("word box back %lld ms after Abort (the window's own processor time: %lld ms)",
          sinceAbort.elapsed(), cpuMs);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(wordBox()->isEnabled());
    QVERIFY(actions().matchPattern->isEnabled());
    QVERIFY(Rows() > 0);
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(Rows()));
    QVERIFY2(cpuMs < kLongestGapMs, qPrintable(QString::number(cpuMs)));
  }

  // Out of memory while the list is ordered: the program goes on and says so.
  void runningOutOfMemoryIsSaid() {
    Start(loopingFile);
    w().runner().setFixedCeiling(20000, ListCeiling::kFixedBytes);
    w().runner().setOrdering(
        [](const SuggestionList&) -> OrderedSuggestions { throw std::bad_alloc(); });
    wordBox()->setText("*");
    MatchAndWait();
    QCOMPARE(Rows(), 0);
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (%L1)").arg(20000));
    QCOMPARE(note()->text(),
             LoopNote(20000) +
                 QStringLiteral("\nOut of memory: the %L1 results found could not be listed.")
                     .arg(20000));
    QVERIFY(actions().matchPattern->isEnabled());
  }

  // The file changes while the search runs: what was found stays, with a plain warning.
  void fileChangedDuringTheSearchIsSaid() {
    const QString file = WriteFile(FilesDir() + "/changing.bin", LoopingDictionary());
    Start(file);
    LiftCeilings(w());
    wordBox()->setText("*");
    const QString failure = RunWithModals(
        [this] {
          ClickToolButton(w(), actions().matchPattern);
          QVERIFY(WaitForSearchEnd(w()));
        },
        {{"busyDialog", [&](QWidget* dialog) {
            QFile changed(file);
            QVERIFY(changed.open(QIODevice::Append));
            changed.write("more");
            changed.close();
            QTest::mouseClick(dialog->findChild<QPushButton*>("abortButton"), Qt::LeftButton);
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(!ResultLines(w()).isEmpty());
    QVERIFY2(note()->text().startsWith("The dictionary file changed during the search: these "
                                       "results may be wrong."),
             qPrintable(note()->text()));
    QVERIFY(note()->text().contains(file));
  }

  // Abort hides the dialog the moment it is pressed, before the search has even ended.
  void abortClosesTheDialogAtOnce() {
    Start(WriteFile(FilesDir() + "/endless.bin", EndlessDictionary()));
    LiftCeilings(w());
    wordBox()->setText("*");
    bool goneAtOnce = false;
    QString count;
    const QString failure = RunWithModals(
        [this] {
          ClickToolButton(w(), actions().matchPattern);
          QVERIFY(WaitForSearchEnd(w()));
        },
        {{"busyDialog", [&](QWidget* dialog) {
            const auto* found = dialog->findChild<QLabel*>("busyCount");
            QVERIFY(QTest::qWaitFor([&] { return found->text() != "Words found: 0"; }, 30000));
            count = found->text();
            const Qt::WindowFlags flags = dialog->windowFlags();
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(flags & Qt::WindowCloseButtonHint);  // which aborts, as Abort does
            QTest::mouseClick(dialog->findChild<QPushButton*>("abortButton"), Qt::LeftButton);
            goneAtOnce = !dialog->isVisible();
          }}});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(goneAtOnce);
    QVERIFY2(count.startsWith("Words found: "), qPrintable(count));
  }
};

VELK_SHELL_TEST_MAIN(LongListsTest)
#include "long_lists_test.moc"
