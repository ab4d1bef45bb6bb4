// The window and its dialogs as the openbox window manager shows them on a real X server (run
// by with_window_manager.sh, on a screen of the size the test names): each fits the screen,
// the fixed dialogs offer no maximise button, and Ctrl+Q pressed through the server ends a
// running search and closes the window.
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

constexpr int kWaitMs = 30000;  // for the window manager to map, focus or close a window

// The actions that openbox allows on window (_NET_WM_ALLOWED_ACTIONS), as xprop prints them.
QString AllowedActions(const QWidget* window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
  if (!xprop.waitForFinished(kWaitMs)) return {};
  return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

// The title-bar buttons that the Motif hints leave the window manager free to draw: "minimise"
// and "maximise" unless the hints name the decorations (flag 2) and the functions (flag 1)
// and leave each out (MWM_DECOR_MINIMIZE 0x20 and MWM_FUNC_MINIMIZE 0x08, MWM_DECOR_MAXIMIZE
// 0x40 and MWM_FUNC_MAXIMIZE 0x10). "unreadable" when xprop gives no hints.
QStringList MotifButtons(const QWidget* window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("_MOTIF_WM_HINTS")});
  if (!xprop.waitForFinished(kWaitMs)) return {QStringLiteral("unreadable")};
  const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  const QStringList fields = line.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
  if (fields.size() < 3) return {QStringLiteral("unreadable")};
  bool ok[3] = {};
  const uint flags = fields[0].trimmed().toUInt(&ok[0], 16);
  const uint functions = fields[1].trimmed().toUInt(&ok[1], 16);
  const uint decorations = fields[2].trimmed().toUInt(&ok[2], 16);
  if (!ok[0] || !ok[1] || !ok[2]) return {QStringLiteral("unreadable")};
  const auto drawn = [&](uint decoration, uint function) {
    return !(flags & 2) || (decorations & decoration) || !(flags & 1) || (functions & function);
  };
  QStringList buttons;
  if (drawn(0x20, 0x08)) buttons << QStringLiteral("minimise");
  if (drawn(0x40, 0x10)) buttons << QStringLiteral("maximise");
  return buttons;
}

// Presses keys (xdotool's names) on the window that has the focus.
bool Press(const QString& keys) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// The window's frame, decorations included, lies within the screen's available area.
QString Fits(const QWidget* window) {
  const QRect room = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (room.contains(frame)) return {};
  return QStringLiteral("%1: frame %2,%3 %4x%5 beyond the screen's %6x%7")
      .arg(window->objectName())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(room.width())
      .arg(room.height());
}

// Runs act on the next modal dialog once the window manager has mapped it, then closes it.
void OnNextModal(const std::function<void(QWidget*)>& act) {
  QTimer::singleShot(50, [act] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog, kWaitMs)) return OnNextModal(act);
    act(dialog);
    if (auto* modal = qobject_cast<QDialog*>(dialog)) modal->reject();
  });
}

}  // namespace

class WindowManagerDialogsTest : public ShellTest {
  Q_OBJECT

 private:
  QString tableFile;
  QString endlessFile;

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      QSKIP("needs an X server with a window manager: run by with_window_manager.sh");
    }
    SetSystemDefaultDictionary(QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/english.bin");
    tableFile = WriteDictionary(FilesDir() + "/table.bin", {"table", "tables"});
    endlessFile = WriteFile(FilesDir() + "/endless.bin", EndlessDictionary());
    RememberDictionary(tableFile);
    QVERIFY((app = StartShell()));
    QVERIFY(QTest::qWaitForWindowActive(&w(), kWaitMs));
  }

  void cleanupTestCase() { app.reset(); }

  void mainWindowFitsTheScreen() {
    w().setObjectName("mainWindow");
    QVERIFY2(Fits(&w()).isEmpty(), qPrintable(Fits(&w())));
  }

  // The dialogs that open at a size of their own stay on the screen.
  void dialogsFitTheScreen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Load dictionary") << "load";
    QTest::newRow("About") << "about";
  }

  void dialogsFitTheScreen() {
    QFETCH(QString, dialog);
    QString problem = QStringLiteral("no dialog came up");
    OnNextModal([&](QWidget* shown) {
      shown->setObjectName(dialog);
      problem = Fits(shown);
    });
    if (dialog == "load") w().loadDictionary();
    if (dialog == "about") w().showAbout();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
  }

  void helpWindowFitsTheScreen() {
    w().showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(w().helpWindow(), kWaitMs));
    QVERIFY2(Fits(w().helpWindow()).isEmpty(), qPrintable(Fits(w().helpWindow())));
    w().helpWindow()->close();
    QVERIFY(ActivateMainWindow(w()));
  }

  // The About box and the busy dialog have one size: openbox offers no maximise or resize for
  // them, and their hints ask for no maximise button (the busy dialog for no minimise either,
  // as it holds the whole program).
  void fixedDialogsCannotBeMaximised() {
    QString about;
    QStringList aboutButtons{QStringLiteral("unreadable")};  // until the box comes up
    OnNextModal([&](QWidget* box) {
      about = AllowedActions(box);
      aboutButtons = MotifButtons(box);
    });
    w().showAbout();
    QVERIFY2(about.contains("_NET_WM_ACTION_CLOSE") && !about.contains("MAXIMIZE"),
             qPrintable(about));
    QVERIFY2(!aboutButtons.contains("maximise") && !aboutButtons.contains("unreadable"),
             qPrintable(aboutButtons.join(", ")));
    QVERIFY(ActivateMainWindow(w()));
    QVERIFY(w().openDictionary(endlessFile));
    // The endless search holds more memory every moment it runs (a gigabyte a second on a
    // fast core): it runs only until openbox manages the dialog; the rest is looked at after.
    QVERIFY(StartEndlessSearch(w(), kWaitMs));
    // Once openbox manages the dialog it sets the actions it allows.
    QString busy;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                   busy = AllowedActions(w().busyDialog());
                   return busy.contains("_NET_WM_ACTION_CLOSE");
                 },
                 kWaitMs),
             qPrintable("openbox did not manage the busy dialog: " + busy));
    QTest::keyClick(w().busyDialog(), Qt::Key_Escape);
    QVERIFY(WaitForSearchEnd(w(), kWaitMs));
    QVERIFY(w().busyDialog()->isHidden());
    for (const char* allowed : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_CLOSE"})
      QVERIFY2(busy.contains(allowed), qPrintable(busy));
    for (const char* refused : {"MAXIMIZE", "_NET_WM_ACTION_RESIZE"})
      QVERIFY2(!busy.contains(refused), qPrintable(busy));
    // Qt's hints stay on the dialog's window once it is hidden.
    QCOMPARE(MotifButtons(w().busyDialog()), QStringList());
  }

  // Last: Ctrl+Q through the server while a search runs and its dialog has the focus.
  void quitKeyDuringASearchCloses() {
    QVERIFY(ActivateMainWindow(w()));
    QVERIFY(w().openDictionary(endlessFile));
    QVERIFY(StartEndlessSearch(w(), kWaitMs));
    QVERIFY(QTest::qWaitForWindowActive(w().busyDialog(), kWaitMs));
    QVERIFY(w().busy());
    QVERIFY(Press(QStringLiteral("ctrl+q")));
    QVERIFY(QTest::qWaitFor([&] { return !w().isVisible(); }, kWaitMs));
    QVERIFY(w().busyDialog()->isHidden());
  }
};

VELK_SHELL_TEST_MAIN(WindowManagerDialogsTest)
#include "window_manager_dialogs_test.moc"
