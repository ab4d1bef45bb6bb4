// Hundreds of searches through the real busy dialog: endless ones aborted at random moments
// by each of the ways a user has, quick ones that must close their dialog by themselves (some
// aborted as they end).
// A lost close request leaves a dialog up (the guard fails the test); a close that arrives
// late closes the next dialog at once (the next endless search then has no dialog to abort).
#include <QDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>

#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

constexpr int kCycles = 300;

struct Search {
  QAction* action;
  QString word;
  bool endless;
};

}  // namespace

class BusyDialogStressTest : public ShellTest {
  Q_OBJECT

 private:
  // The lines of the results box are whole: counted in the caption, each once, and a pattern's
  // in byte order (close spellings come by distance first, which the box does not show).
  bool ListedWhole(bool byteOrder) {
    const QStringList lines = ResultLines(w());
    if (resultsGroup()->title() != QStringLiteral("Results (%L1)").arg(lines.size())) return false;
    if (QSet<QString>(lines.begin(), lines.end()).size() != lines.size()) return false;
    for (qsizetype i = 1; byteOrder && i < lines.size(); ++i) {
      if (lines[i - 1].toLatin1() >= lines[i].toLatin1()) return false;
    }
    return true;
  }

  bool CommandsEnabled() {
    return actions().closeSpellings->isEnabled() && actions().matchPattern->isEnabled() &&
           actions().check->isEnabled() && actions().load->isEnabled() && wordBox()->isEnabled();
  }

 private slots:
  void initTestCase() {
    ForgetSettings();
    RememberDictionary(WriteFile(FilesDir() + "/endless.bin", EndlessDictionary()));
    QVERIFY((app = StartShell()));
    LiftCeilings(w());
  }

  void cleanupTestCase() { app.reset(); }

  void searchesStartedAndAbortedAgainAndAgain() {
    const std::vector<Search> searches = {
        {actions().matchPattern, "*", true},    {actions().matchPattern, "w*", true},
        {actions().closeSpellings, "0", false}, {actions().closeSpellings, "wab", false},
        {actions().matchPattern, "w?", false},  {actions().matchPattern, "0", false},
        {actions().matchPattern, "", false},    {actions().closeSpellings, "", false},
    };
    QRandomGenerator random(6);
    int aborted = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      const Search& search = searches[random.bounded(static_cast<int>(searches.size()))];
      const int waitMs = random.bounded(2) == 0 ? 0 : random.bounded(30);
      const int how = random.bounded(3);
      wordBox()->setText(search.word);
      QVERIFY(ActivateMainWindow(w()));
      std::vector<ModalStep> steps;
      bool upWhenAborted = false;
      if (search.endless) {
        steps.push_back({"busyDialog", [&](QWidget* dialog) {
                           if (waitMs > 0) QTest::qWait(waitMs);
                           upWhenAborted = dialog->isVisible();
                           if (how == 0) {
                             QTest::mouseClick(dialog->findChild<QPushButton*>("abortButton"),
                                               Qt::LeftButton);
                           } else {
                             QTest::keyClick(dialog, how == 1 ? Qt::Key_Escape : Qt::Key_Return);
                           }
                         }});
      }
      // Abort as soon as the dialog's loop runs: a quick search may end at the same moment.
      if (!search.endless && random.bounded(2) == 0) {
        QTimer::singleShot(0, [] {
          QWidget* modal = QApplication::activeModalWidget();
          if (modal && modal->objectName() == "busyDialog") qobject_cast<QDialog*>(modal)->reject();
        });
      }
      const QString failure = RunWithModals(
          [&] {
            ClickToolButton(w(), search.action);
            QVERIFY(WaitForSearchEnd(w()));
          },
          std::move(steps), 60);
      const QString at = QStringLiteral("cycle %1, '%2'").arg(cycle).arg(search.word);
      QVERIFY2(failure.isEmpty(), qPrintable(at + ": " + failure));
      if (search.endless) {
        QVERIFY2(upWhenAborted, qPrintable(at + ": the dialog closed before Abort"));
        ++aborted;
      }
      QVERIFY2(ListedWhole(search.action == actions().matchPattern),
               qPrintable(at + ": " + resultsGroup()->title()));
      QVERIFY2(CommandsEnabled(), qPrintable(at));
      QVERIFY2(!w().runner().running(), qPrintable(at + ": the search still runs"));
      QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(at));
    }
    QVERIFY(aborted > kCycles / 5);
  }
};

VELK_SHELL_TEST_MAIN(BusyDialogStressTest)
#include "busy_dialog_stress_test.moc"
