// What the shell's QTest suites share: their own folders and environment, dictionaries
// written by the test, and the window's handles as a user touches them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

namespace velk::test {

// Folders of the test's own, made before the QApplication and removed at the end: the user's
// settings (XDG_CONFIG_HOME), the system-wide ones (XDG_CONFIG_DIRS), the runtime folder
// (XDG_RUNTIME_DIR, mode 0700), the temporary folder (TMPDIR), HOME, and one for the files
// the tests write. The environment points at them, so nothing outside is read or written.
class ShellTestFolders {
 public:
  ShellTestFolders();
  ~ShellTestFolders();
  ShellTestFolders(const ShellTestFolders&) = delete;
  ShellTestFolders& operator=(const ShellTestFolders&) = delete;
};

// The folder for the test's files.
QString FilesDir();
// The user's and the system-wide settings files of velk.
QString UserSettingsFile();
QString SystemSettingsFile();
// Removes both settings files.
void ForgetSettings();
// Writes the user's (or the system-wide) "dicname".
void RememberDictionary(const QString& path);
void SetSystemDefaultDictionary(const QString& path);
// The user's "dicname" as stored; null when there is none.
QString RememberedDictionary();

// Writes a dictionary of these code-page words to path (made with its folders); returns it.
QString WriteDictionary(const QString& path, const std::vector<std::string>& words);
// Writes bytes to path (made with its folders); returns it.
QString WriteFile(const QString& path, const QByteArray& bytes);

// StartVelk, then ActivateMainWindow. False on failure.
bool StartShell();

// Activates the main window and waits until it is active, so that its keys work. (The
// offscreen platform gives no window the focus back when a dialog closes.)
bool ActivateMainWindow();

// Clicks the action's tool-bar button.
void ClickToolButton(QAction* action);
// Types text into the widget that has the focus: ASCII as keys, other characters as an
// input method commits them.
void TypeText(const QString& text);
// Sends a key to the widget that has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The results box's lines (the trailing empty line dropped) and its selected text.
QStringList ResultLines();
QString SelectedResult();

}  // namespace velk::test

// The main of a shell suite: its folders first, then the application, then the tests.
#define VELK_SHELL_TEST_MAIN(TestClass)                      \
  int main(int argc, char* argv[]) {                         \
    velk::test::ShellTestFolders folders;                    \
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); \
    QApplication app(argc, argv);                            \
    TestClass test;                                          \
    return QTest::qExec(&test, argc, argv);                  \
  }
