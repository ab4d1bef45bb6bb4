// Long lists through the real window: the event loop keeps answering while a million lines
// go in, the ceiling on results stops a runaway search by itself, the largest bundled
// dictionary lists whole, and running out of memory, or the file changing, during a search
// is said in the window while what was found stays listed.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <new>

#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

// The longest time between two ticks of a 20 ms timer while the guarded work runs.
class GapMeter {
 public:
  GapMeter() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this] { longest_ = std::max(longest_, clock_.restart()); });
    clock_.start();
    timer_.start();
  }
  qint64 longest() const { return longest_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

// Generous beside the 200 ms a user tolerates: a loaded 2-core machine, a sanitizer.
constexpr qint64 kLongestGapMs = 200;

// AddressSanitizer's allocator copies a buffer at every growth, and the results box's text
// grows in one piece inside Qt: with a million lines of up to 255 letters (half a gigabyte of
// text) one such copy is a single step of 100 to 300 ms that is the sanitizer's, not ours.
// There the gap is measured and reported; everywhere else it is held to the bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBufferGrowthIsCheap = false;
#else
constexpr bool kBufferGrowthIsCheap = true;
#endif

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
  qint64 MatchAndWait(GapMeter* meter = nullptr) {
    QElapsedTimer clock;
    clock.start();
    QString failure = RunWithModals([this] {
      ClickToolButton(w(), actions().matchPattern);
      if (!WaitForSearchEnd(w())) qWarning("the search did not end");
    });
    if (!failure.isEmpty()) qWarning("%s", qPrintable(failure));
    if (meter) qInfo("longest gap of the event loop: %lld ms", meter->longest());
    return clock.elapsed();
  }

 private slots:
  void initTestCase() { loopingFile = WriteFile(FilesDir() + "/looping.bin", LoopingDictionary()); }

  void init() { ForgetSettings(); }

  void cleanup() { app.reset(); }

  // A runaway search stops by itself at the ceiling, lists what it found and says so; the
  // event loop answers throughout, and Ctrl+A then Copy takes every line.
  void aMillionResultsLeaveTheWindowAnswering() {
    Start(loopingFile);
    constexpr int kCeiling = 1'000'000;
    w().runner().setCeilings(kCeiling, SearchRunner::kDefaultMaxBytes * 16);
    wordBox()->setText("*");
    GapMeter meter;
    const qint64 took = MatchAndWait(&meter);
    qInfo("a million results listed in %lld ms", took);
    if (kBufferGrowthIsCheap) {
      QVERIFY2(meter.longest() < kLongestGapMs, qPrintable(QString::number(meter.longest())));
    } else if (meter.longest() >= kLongestGapMs) {
      qWarning("longest gap %lld ms, under AddressSanitizer", meter.longest());
    }
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (1000000)"));
    QCOMPARE(resultsBox()->blockCount(), kCeiling + 1);  // each line ends with a break
    QCOMPARE(note()->text(), QStringLiteral("The search stopped after 1000000 results."));
    QVERIFY(note()->isVisible());
    QCOMPARE(SelectedResult(w()), QStringLiteral("a"));
    QVERIFY(ActivateMainWindow(w()));
    resultsBox()->setFocus();
    QCOMPARE(QApplication::focusWidget(), resultsBox());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    ClickToolButton(w(), actions().copy);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.count(u'\n'), qsizetype{kCeiling});
    QVERIFY(copied.startsWith("a\naa\naaa\n"));
  }

  // The byte ceiling: long words reach the memory limits long before their number does.
  void longWordsStopAtTheByteCeiling() {
    Start(loopingFile);
    w().runner().setCeilings(SuggestionList::kDefaultMaxEntries, 1 << 20);
    wordBox()->setText("*");
    MatchAndWait();
    const int listed = resultsBox()->blockCount() - 1;
    QVERIFY2(listed > 1000 && listed < 10000, qPrintable(QString::number(listed)));
    QCOMPARE(note()->text(), QStringLiteral("The search stopped after %1 results.").arg(listed));
  }

  // The largest bundled dictionary is far below the ceilings: "*" lists it whole.
  void everyWordOfEnglishHugeIsListed() {
    const QString huge = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/english-huge.bin";
    if (!QFile::exists(huge)) QSKIP("english-huge.bin is not built (package wamerican-huge)");
    Start(huge);
    wordBox()->setText("*");
    GapMeter meter;
    qInfo("english-huge's '*' listed in %lld ms", MatchAndWait(&meter));
    QVERIFY2(meter.longest() < kLongestGapMs, qPrintable(QString::number(meter.longest())));
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (348454)"));
    QCOMPARE(resultsBox()->blockCount(), 348454 + 1);
    QVERIFY(note()->text().isEmpty());
  }

  // Whatever runs out of memory, the program goes on, lists what it can, and says so.
  void runningOutOfMemoryIsSaid_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("said");
    QTest::newRow("ordering") << "ordering" << 0
                              << "Out of memory: the 20000 results found could not be listed.";
    QTest::newRow("the first piece of text")
        << "first piece" << 0 << "Out of memory: only the first 0 results are listed.";
    QTest::newRow("a later piece of text")
        << "later piece" << -1 << "Out of memory: only the first %1 results are listed.";
  }

  void runningOutOfMemoryIsSaid() {
    QFETCH(QString, where);
    QFETCH(int, listed);
    QFETCH(QString, said);
    Start(loopingFile);
    w().runner().setCeilings(20000, SearchRunner::kDefaultMaxBytes);
    if (where == "ordering") {
      w().runner().setOrdering(
          [](const SuggestionList&) -> OrderedSuggestions { throw std::bad_alloc(); });
    } else {
      const bool first = where == "first piece";
      w().lister().setPieceHook([first](std::size_t done) {
        if (first || done > 0) throw std::bad_alloc();
      });
    }
    wordBox()->setText("*");
    MatchAndWait();
    const int lines = std::max(resultsBox()->blockCount() - 1, 0);
    if (listed >= 0) QCOMPARE(lines, listed);
    if (listed < 0) QVERIFY(lines > 0 && lines < 20000);
    QCOMPARE(resultsGroup()->title(), QStringLiteral("Results (20000)"));
    const QString expected =
        "The search stopped after 20000 results.\n" + (listed < 0 ? said.arg(lines) : said);
    QCOMPARE(note()->text(), expected);
    QVERIFY(actions().matchPattern->isEnabled());
    QVERIFY(!resultsBox()->isReadOnly());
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
            QVERIFY(!(flags & Qt::WindowCloseButtonHint));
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
