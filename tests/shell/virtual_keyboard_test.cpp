// The soft keyboard follows the word box: with Qt's virtual keyboard as the input method, on a
// real X server, it shows when the word box gets the focus and hides when the focus leaves.
#include <QInputMethod>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/shell/shell_test_support.h"

using namespace velk;
using namespace velk::test;

class VirtualKeyboardTest : public ShellTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        qEnvironmentVariable("QT_IM_MODULE") != QLatin1String("qtvirtualkeyboard")) {
      QSKIP("needs an X server and QT_IM_MODULE=qtvirtualkeyboard: run through CTest");
    }
    RememberDictionary(WriteDictionary(FilesDir() + "/table.bin", {"table", "able"}));
    QVERIFY((app = StartShell()));
    QVERIFY(QTest::qWaitForWindowActive(&w(), 10000));
  }

  void keyboardFollowsTheWordBox() {
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    for (int round = 0; round < 3; ++round) {
      wordBox()->setFocus();
      QVERIFY2(QTest::qWaitFor([&] { return keyboard->isVisible(); }, 10000),
               "no keyboard with the focus in the word box");
      PressKey(Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(resultsList()));
      QVERIFY2(QTest::qWaitFor([&] { return !keyboard->isVisible(); }, 10000),
               "the keyboard stayed after the focus left the word box");
    }
  }

  void cleanupTestCase() { app.reset(); }
};

// As VELK_SHELL_TEST_MAIN, but the process ends without tearing the application down: Qt
// 6.4's virtual keyboard dereferences its gone input context when the application is
// destroyed, after every test has run and been reported.
int main(int argc, char* argv[]) {
  auto folders = std::make_unique<velk::test::ShellTestFolders>();
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication app(argc, argv);
  int status = 0;
  {
    VirtualKeyboardTest test;
    status = QTest::qExec(&test, argc, argv);
  }
  folders.reset();
  std::fflush(nullptr);
  std::_Exit(status);
}
#include "virtual_keyboard_test.moc"
