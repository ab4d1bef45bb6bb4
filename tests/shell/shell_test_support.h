// What the shell's QTest suites share: their own folders and environment, dictionaries
// written by the test, and the window's handles as a user touches them.
#pragma once

#include <QAction>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "builder/dictionary_builder.h"
#include "shell/main_window.h"
#include "shell/velk_app.h"
#include "velk/code_page.h"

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

// Writes a dictionary of these words (bytes of codePage) to path (made with its folders);
// returns it.
QString WriteDictionary(const QString& path, const std::vector<std::string>& words,
                        const CodePage& codePage = CodePage::Windows1252(),
                        const DictionaryLanguage& language = {});
// Writes bytes to path (made with its folders); returns it.
QString WriteFile(const QString& path, const QByteArray& bytes);

// VelkApp::Start (with file), then ActivateMainWindow. Null on failure.
std::unique_ptr<VelkApp> StartShell(const QString& file = QString());

// Activates the main window and waits until it is active, so that its keys work. (The
// offscreen platform gives no window the focus back when a dialog closes.)
bool ActivateMainWindow(MainWindow& window);

// Clicks the action's tool-bar button.
void ClickToolButton(MainWindow& window, QAction* action);
// Types text into the widget that has the focus: ASCII as keys, other characters as an
// input method commits them.
void TypeText(const QString& text);
// Sends a key to the widget that has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Waits until the running search has been listed and the commands are unlocked (at once
// when none runs). False when that takes more than timeoutMs.
bool WaitForSearchEnd(MainWindow& window, int timeoutMs = 120000);

// No ceiling on the window's next searches: an endless one runs until it is aborted.
void LiftCeilings(MainWindow& window);

// Lifts the ceilings and starts Match pattern "*" on the window's dictionary (EndlessDictionary
// below: it runs until it is stopped); true once the busy dialog is up, within timeoutMs.
bool StartEndlessSearch(MainWindow& window, int timeoutMs = 60000);

// The program's main window, started by RunVelk; null when there is none.
MainWindow* RunningWindow();

// The results list's words, and its selected words (one per line).
QStringList ResultLines(MainWindow& window);
QString SelectedResult(MainWindow& window);

// A file whose every path of letters is a word: the root's transitions on a to z lead back
// to the root, so a pattern search for "*" runs until it is stopped (or hits a ceiling).
QByteArray LoopingDictionary();

// A file where a search finds words without end, but slowly: the root has the word "0", and
// on 'w' a ring of 20 nodes whose last leads back to the first on every letter, 'z' ending a
// word. An aborted search lists a modest number, and no ceiling is reached.
QByteArray EndlessDictionary();

// The base of the suites: the running program and its window's parts.
class ShellTest : public QObject {
 protected:
  std::unique_ptr<VelkApp> app;

  MainWindow& w() { return app->window(); }
  const CommandActions& actions() { return w().commands(); }
  QLineEdit* wordBox() { return w().form()->wordBox(); }
  ResultsView* resultsList() { return w().form()->resultsList(); }
  QLabel* message() { return w().form()->message(); }
  QGroupBox* resultsGroup() { return w().form()->resultsGroup(); }
  PathLabel* dictionaryLabel() { return w().form()->dictionaryLabel(); }
  QLabel* note() { return w().form()->note(); }
};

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
