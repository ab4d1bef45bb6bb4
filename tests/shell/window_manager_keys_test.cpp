// The window's keys as a desktop delivers them: the program on a real X server under the
// openbox window manager, every key pressed by xdotool through the server (run by
// with_window_manager.sh). After each Close spellings and Match pattern, quick, long or
// aborted, each shortcut and menu key that the menus and tooltips name must act, twenty
// rounds in twenty, in one start.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

namespace {

// Runs one step of a test function and leaves the function when the step failed, so that the
// first failure is reported alone and not followed by every later step's.
#define STEP(call)                          \
  do {                                      \
    call;                                   \
    if (QTest::currentTestFailed()) return; \
  } while (false)

constexpr int kRounds = 20;
constexpr int kWaitMs = 10000;

// Presses keys (xdotool's names: "ctrl+2", "alt+f", "F1") on the window that has the focus.
bool Press(const QString& keys) {
  return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}) == 0;
}

// What the X server and Qt take for the focus, for a failure's message.
QString FocusState() {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
  xdotool.waitForFinished(5000);
  const QWindow* focus = QGuiApplication::focusWindow();
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* popup = QApplication::activePopupWidget();
  const QWidget* widget = QApplication::focusWidget();
  QStringList shown;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) shown << window->objectName();
  }
  return QStringLiteral(
             "X focus: '%1'; Qt focus window: %2; active modal: %3; popup: %4; "
             "focus widget: %5; windows shown: %6")
      .arg(QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed(),
           focus ? focus->title() + " (" + focus->objectName() + ")" : QStringLiteral("none"),
           modal ? modal->objectName() : QStringLiteral("none"),
           popup ? popup->objectName() : QStringLiteral("none"),
           widget ? widget->objectName() : QStringLiteral("none"), shown.join(u','));
}

// Sends the window a FocusOut that no FocusIn follows, as the X server does when a dialog
// came and went before a slow window manager mapped it: Qt then believes no window has the
// focus while the server keeps it on the window.
void SendFocusOut(QWindow* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  alignas(4) char event[32] = {};  // every event sent is 32 bytes long
  auto* focusOut = reinterpret_cast<xcb_focus_out_event_t*>(event);
  focusOut->response_type = XCB_FOCUS_OUT;
  focusOut->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
  focusOut->event = static_cast<xcb_window_t>(window->winId());
  focusOut->mode = XCB_NOTIFY_MODE_NORMAL;
  xcb_send_event(x11->connection(), false, focusOut->event, XCB_EVENT_MASK_FOCUS_CHANGE, event);
  xcb_flush(x11->connection());
}

bool Type(const QString& text) {
  return QProcess::execute(
             QStringLiteral("xdotool"),
             {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text}) == 0;
}

// Counts the closes that Ctrl+Q asks for and refuses them, so that one start serves every
// round.
class CloseCounter : public QObject {
 public:
  int closes = 0;
  bool refuse = true;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || !refuse) return QObject::eventFilter(watched, event);
    ++closes;
    event->ignore();
    return true;
  }
};

}  // namespace

class WindowManagerKeysTest : public ShellTest {
  Q_OBJECT

 private:
  CloseCounter closeCounter;
  QString tableFile;
  QString endlessFile;
  int searchesEnded = 0;

  bool MainWindowHasTheFocus() {
    return QGuiApplication::focusWindow() == w().windowHandle() &&
           QApplication::focusWidget() == wordBox();
  }

  // Presses keys and waits for effect; the failure names the round and the key.
  void Expect(const QString& where, const QString& keys, const std::function<bool()>& effect) {
    QVERIFY2(Press(keys), qPrintable(where + ": xdotool failed on " + keys));
    QVERIFY2(QTest::qWaitFor(effect, kWaitMs),
             qPrintable(where + ": " + keys + " did nothing; " + FocusState()));
  }

  // Escape until the focus is back in the word box (a menu bar keeps it after its menu
  // closes).
  void BackToTheWordBox(const QString& where) {
    for (int i = 0; i < 3 && !QTest::qWaitFor([&] { return MainWindowHasTheFocus(); }, 300); ++i) {
      Press(QStringLiteral("Escape"));
    }
    QVERIFY2(MainWindowHasTheFocus(),
             qPrintable(where + ": the focus did not come back; " + FocusState()));
  }

  void Search(const QString& where, const QString& keys, const QString& query) {
    QVERIFY2(Press(QStringLiteral("ctrl+a")) && Type(query), qPrintable(where));
    QVERIFY2(QTest::qWaitFor([&] { return wordBox()->text() == query; }, kWaitMs),
             qPrintable(where + ": typed '" + wordBox()->text() + "'"));
    const int before = searchesEnded;
    STEP(Expect(where, keys, [&] { return searchesEnded > before && !w().busy(); }));
  }

  // Starts an endless match and aborts it with Escape once its dialog has the focus.
  void AbortedSearch(const QString& where) {
    QVERIFY2(Press(QStringLiteral("ctrl+a")) && Type(QStringLiteral("*")), qPrintable(where));
    QVERIFY2(QTest::qWaitFor([&] { return wordBox()->text() == "*"; }, kWaitMs), qPrintable(where));
    const int before = searchesEnded;
    bool aborted = false;
    QTimer aborter;
    aborter.setInterval(10);
    connect(&aborter, &QTimer::timeout, [&] {
      if (QGuiApplication::focusWindow() != w().busyDialog()->windowHandle()) return;
      aborted = true;
      aborter.stop();
      Press(QStringLiteral("Escape"));
    });
    aborter.start();
    STEP(Expect(where, QStringLiteral("ctrl+3"),
                [&] { return aborted && searchesEnded > before && !w().busy(); }));
  }

  void EveryKeyActs(const QString& where, int round) {
    STEP(Expect(where, QStringLiteral("F1"), [&] {
      return w().helpWindow()->isVisible() &&
             QGuiApplication::focusWindow() == w().helpWindow()->windowHandle();
    }));
    STEP(Expect(where, QStringLiteral("Escape"), [&] { return !w().helpWindow()->isVisible(); }));
    STEP(BackToTheWordBox(where + " after help"));

    // The file dialog runs an event loop of its own: a timer in that loop sees it and
    // closes it with Escape.
    bool dialogSeen = false;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || QGuiApplication::focusWindow() != dialog->windowHandle()) return;
      dialogSeen = true;
      closer.stop();
      Press(QStringLiteral("Escape"));
    });
    closer.start();
    STEP(Expect(where, QStringLiteral("ctrl+o"),
                [&] { return dialogSeen && QApplication::activeModalWidget() == nullptr; }));
    STEP(BackToTheWordBox(where + " after the file dialog"));

    form()->setMessage(QString());
    STEP(Expect(where, QStringLiteral("ctrl+1"),
                [&] { return !form()->message()->text().isEmpty(); }));

    const CaseMode mode = w().caseMode();
    STEP(Expect(where, QStringLiteral("ctrl+4"), [&] { return w().caseMode() != mode; }));
    STEP(Expect(where, QStringLiteral("ctrl+4"), [&] { return w().caseMode() == mode; }));

    // One menu a round, each in turn; its key must open it, not type a letter.
    const QList<QAction*> menus = w().menuBar()->actions();
    QAction* menu = menus[round % menus.size()];
    const QChar key = menu->text().at(menu->text().indexOf(u'&') + 1).toLower();
    const QString text = wordBox()->text();
    STEP(Expect(where, QStringLiteral("alt+") + key,
                [&] { return QApplication::activePopupWidget() == menu->menu(); }));
    STEP(Expect(where, QStringLiteral("Escape"),
                [&] { return !QApplication::activePopupWidget(); }));
    STEP(BackToTheWordBox(where + " after the menu"));
    QVERIFY2(wordBox()->text() == text, qPrintable(where + ": alt+" + key + " typed"));

    const int closes = closeCounter.closes;
    STEP(Expect(where, QStringLiteral("ctrl+q"), [&] { return closeCounter.closes > closes; }));
  }

  SearchForm* form() { return w().form(); }

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      QSKIP("needs an X server with a window manager: run by with_window_manager.sh");
    }
    // The bundled dictionaries, for the Dictionaries menu.
    qputenv("VELK_DICTIONARY_DIR", VELK_BUILD_DIR "/dictionaries");
    SetSystemDefaultDictionary(QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/english.bin");
    tableFile = WriteDictionary(
        FilesDir() + "/table.bin",
        {"table", "Table", "tables", "tablet", "cable", "able", "stable", "tale", "tabel"});
    endlessFile = WriteFile(FilesDir() + "/endless.bin", EndlessDictionary());
    RememberDictionary(tableFile);
    QVERIFY((app = StartShell()));
    LiftCeilings(w());
    w().installEventFilter(&closeCounter);
    connect(&w(), &MainWindow::searchEnded, this, [this] { ++searchesEnded; });
    QVERIFY(QTest::qWaitForWindowActive(&w(), kWaitMs));
    QVERIFY(QTest::qWaitFor([&] { return MainWindowHasTheFocus(); }, kWaitMs));
  }

  // Quick searches, whose dialog never shows; a long one that ends while its dialog is up;
  // and an endless one, aborted with Escape on its dialog.
  void keysActAfterEverySearch() {
    const QString polish = QStringLiteral(VELK_BUILD_DIR) + "/dictionaries/polish.bin";
    const bool long_ = QFile::exists(polish);
    if (!long_) qWarning("polish.bin is not built: no search outlasts its dialog's delay");
    for (int round = 1; round <= kRounds; ++round) {
      const QString at = QStringLiteral("round %1, ").arg(round);
      QVERIFY(w().openDictionary(tableFile));
      STEP(Search(at + "close spellings", QStringLiteral("ctrl+2"), QStringLiteral("tabel")));
      STEP(EveryKeyActs(at + "after close spellings", round));
      STEP(Search(at + "match pattern", QStringLiteral("ctrl+3"), QStringLiteral("ta*")));
      STEP(EveryKeyActs(at + "after match pattern", round + 1));
      if (long_) {
        QVERIFY(w().openDictionary(polish));
        STEP(Search(at + "a long match", QStringLiteral("ctrl+3"), QStringLiteral("*")));
        STEP(EveryKeyActs(at + "after a long match", round + 2));
      }
      QVERIFY(w().openDictionary(endlessFile));
      STEP(AbortedSearch(at + "an aborted search"));
      STEP(EveryKeyActs(at + "after an aborted search", round + 3));
    }
  }

  // When Qt alone has lost the focus, the window takes it back by itself, and the keys act.
  void focusLostInQtAloneComesBack() {
    QVERIFY(MainWindowHasTheFocus());
    bool lost = false;
    const QMetaObject::Connection watch = connect(qApp, &QGuiApplication::focusWindowChanged, this,
                                                  [&](QWindow* focus) { lost |= !focus; });
    SendFocusOut(w().windowHandle());
    QVERIFY2(QTest::qWaitFor([&] { return lost; }, kWaitMs), "Qt kept the focus");
    disconnect(watch);
    QVERIFY2(QTest::qWaitFor([&] { return MainWindowHasTheFocus(); }, kWaitMs),
             qPrintable("the focus did not come back; " + FocusState()));
    STEP(EveryKeyActs(QStringLiteral("after a focus lost in Qt alone"), 0));
  }

  // At last Ctrl+Q really closes the window.
  void quitKeyCloses() {
    closeCounter.refuse = false;
    QVERIFY(Press(QStringLiteral("ctrl+q")));
    QVERIFY(QTest::qWaitFor([&] { return !w().isVisible(); }, kWaitMs));
  }

  void cleanupTestCase() { app.reset(); }
};

VELK_SHELL_TEST_MAIN(WindowManagerKeysTest)
#include "window_manager_keys_test.moc"
