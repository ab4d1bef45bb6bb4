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

#include "engine/cell.h"
#include "engine/suggestion_list.h"
#include "shell/command_bar.h"
#include "shell/main_window.h"
#include "shell/search_form.h"
#include "shell/velk_app.h"
#include "tests/search/hand_packed_cells.h"
#include "tests/shell/modal_script.h"
#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

constexpr int kCycles = 300;

// The root has the word "0", and on 'w' a ring of 20 nodes: 19 'a's lead round it and the
// last node leads back to the first on every letter, 'z' ending a word. A walk there finds
// words without end (26^12 paths), but few enough that an aborted search lists a modest
// number. (A loop without words would not do: the pattern search remembers where it
// found nothing.)
QByteArray EndlessDictionary() {
  constexpr int kRing = 20;
  const auto base = [](int node) { return static_cast<std::uint32_t>(200 + 300 * node); };
  std::vector<std::uint32_t> cells(base(kRing - 1) + 'z' + 1, 0);
  cells['0'] = MakeCell('0', true, NO_NODE);
  cells['w'] = MakeCell('w', true, base(0));
  for (int node = 0; node + 1 < kRing; ++node) {
    cells[base(node) + 'a'] = MakeCell('a', false, base(node + 1));
  }
  for (unsigned c = 'a'; c <= 'z'; ++c) {
    cells[base(kRing - 1) + c] = MakeCell(c, c == 'z', base(0));
  }
  std::vector<std::uint32_t> words = {DICT_MAGIC, static_cast<std::uint32_t>(cells.size()), 0};
  words.insert(words.end(), cells.begin(), cells.end());
  return QByteArray(reinterpret_cast<const char*>(words.data()),
                    static_cast<qsizetype>(words.size() * 4));
}

struct Search {
  QAction* action;
  QString word;
  bool endless;
};

// The lines of the results box are whole: counted in the caption, each once, and a pattern's
// in byte order (close spellings come by distance first, which the box does not show).
bool ListedWhole(bool byteOrder) {
  const QStringList lines = ResultLines();
  if (resultsGroup->title() != QStringLiteral("Results (%1)").arg(lines.size())) return false;
  if (QSet<QString>(lines.begin(), lines.end()).size() != lines.size()) return false;
  for (qsizetype i = 1; byteOrder && i < lines.size(); ++i) {
    if (lines[i - 1].toLatin1() >= lines[i].toLatin1()) return false;
  }
  return true;
}

bool CommandsEnabled() {
  return closeSpellingsAction->isEnabled() && matchPatternAction->isEnabled() &&
         checkAction->isEnabled() && loadAction->isEnabled() && wordBox->isEnabled();
}

}  // namespace

class BusyDialogStressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ForgetSettings();
    RememberDictionary(WriteFile(FilesDir() + "/endless.bin", EndlessDictionary()));
    QVERIFY(StartShell());
  }

  void cleanupTestCase() { StopVelk(); }

  void searchesStartedAndAbortedAgainAndAgain() {
    const std::vector<Search> searches = {
        {matchPatternAction, "*", true},    {matchPatternAction, "w*", true},
        {closeSpellingsAction, "0", false}, {closeSpellingsAction, "wab", false},
        {matchPatternAction, "w?", false},  {matchPatternAction, "0", false},
        {matchPatternAction, "", false},    {closeSpellingsAction, "", false},
    };
    QRandomGenerator random(6);
    int aborted = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      const Search& search = searches[random.bounded(static_cast<int>(searches.size()))];
      const int waitMs = random.bounded(2) == 0 ? 0 : random.bounded(30);
      const int how = random.bounded(3);
      wordBox->setText(search.word);
      QVERIFY(ActivateMainWindow());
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
      const QString failure =
          RunWithModals([&] { ClickToolButton(search.action); }, std::move(steps), 60);
      const QString at = QStringLiteral("cycle %1, '%2'").arg(cycle).arg(search.word);
      QVERIFY2(failure.isEmpty(), qPrintable(at + ": " + failure));
      if (search.endless) {
        QVERIFY2(upWhenAborted, qPrintable(at + ": the dialog closed before Abort"));
        ++aborted;
      }
      QVERIFY2(ListedWhole(search.action == matchPatternAction),
               qPrintable(at + ": " + resultsGroup->title()));
      QVERIFY2(CommandsEnabled(), qPrintable(at));
      QVERIFY2(suggestionList.head == nullptr && suggestionList.number_suggestions == 0,
               qPrintable(at + ": the list was not emptied"));
      QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(at));
    }
    QVERIFY(aborted > kCycles / 5);
  }
};

VELK_SHELL_TEST_MAIN(BusyDialogStressTest)
#include "busy_dialog_stress_test.moc"
