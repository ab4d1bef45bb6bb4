// The main window: the menu bar and the tool bar above the search form. It holds the open
// dictionary, runs the commands and the background searches, and lists results.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "shell/busy_dialog.h"
#include "shell/command_actions.h"
#include "shell/focus_guard.h"
#include "shell/help_window.h"
#include "shell/list_ceiling_cache.h"
#include "shell/search_form.h"
#include "shell/search_runner.h"
#include "shell/settings.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window at the remembered size and place when that gives a whole window on a
  // screen, else at its default size; the word box focused, every command connected; not
  // shown yet.
  explicit MainWindow(Settings settings);
  ~MainWindow() override;

  // The settings as they are to be saved: the current or remembered dictionary, the
  // recent ones, the window's size and position.
  Settings settingsToSave() const;

  // Start-up: loads the remembered dictionary, which then enters the recent ones. A failure
  // shows no box: the label says "No loaded dictionary", the answer line says why, and the
  // path is kept for next time.
  void loadRememberedDictionary();

  // Opens path and makes it the dictionary (the file dialog, a drop, the command line, the
  // recent menu, another start). A file that does not open as a whole dictionary is
  // refused with an error box naming it and why (one box at a time), leaves the recent
  // dictionaries, and the current dictionary stays. Refused while a search runs.
  bool openDictionary(const QString& path);

  // Saves the settings now. A failure is said once in the status line; returns it.
  QString saveSettings();

  const CommandActions& commands() const { return commands_; }
  QToolBar* toolBar() const { return toolBar_; }
  SearchForm* form() const { return form_; }
  BusyDialog* busyDialog() const { return busyDialog_; }
  HelpWindow* helpWindow() const { return helpWindow_; }
  // The status line at the bottom: what the user must know about the settings and files.
  QLabel* statusLine() const { return statusLine_; }
  SearchRunner& runner() { return runner_; }
  const Dictionary* dictionary() const { return dictionary_ ? &*dictionary_ : nullptr; }
  QString dictionaryPath() const { return settings_.dictionaryPath; }
  // Pressed case switch: letters match either case.
  CaseMode caseMode() const;
  // A search runs: the commands are locked.
  bool busy() const { return busy_; }

  // The word box text in the dictionary's code page. A character that the code page cannot
  // hold becomes the substitute byte 0x1A, which matches nothing, so no character is
  // dropped.
  std::string readWord() const { return wordBytes(form_->wordBox()->text()); }
  std::string wordBytes(const QString& word) const;

 public slots:
  void loadDictionary();  // the file dialog
  void checkExistence();
  void runCloseSpellings();
  void runMatchPattern();
  void copyToClipboard();
  void pasteFromClipboard();
  void showHelp();
  void showAbout();
  // Shows the window in front, restored from minimised, with the focus; opens file when
  // one is given (a later start's request), once the running search has ended.
  void raiseWindow(const QString& file = QString());

 signals:
  // A search has been listed and the commands are unlocked.
  void searchEnded();

 protected:
  // The icons follow the palette.
  void changeEvent(QEvent* event) override;
  // Closing during a search aborts it: the window goes at once.
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Files dropped on the word box open as dictionaries instead of pasting their names.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectCommands();
  void placeWindow(const QByteArray& geometry);
  void runSearch(SearchKind kind, const QString& word);
  // The case switch or the order has changed: the last answer or list is made again.
  void caseSwitched();
  void orderSwitched();
  void showAgain();
  // The runner orders the lists of the current dictionary as the View menu says.
  void applyOrder();
  void searchFinished(const std::shared_ptr<const SearchOutcome>& outcome);
  // False, after telling the user, when no dictionary is loaded, or when another program
  // has changed its file since it was loaded (its answers could be wrong until it is
  // loaded again).
  bool dictionaryAnswers();
  // Empties the list, the answer line and the note; the heading says "Results".
  void clearResults();
  void enableCommands(bool enable);
  void updateRecentMenu();
  void updateDictionariesMenu();
  void showDictionary();
  // The mark answers as the word is typed, for as long as the window is open: it first
  // opens the dictionary anew when its file changed or was replaced (unless a search reads
  // it), and the status line says so, or says that the file no longer opens.
  void updateExistenceMark();
  void reloadIfChanged();
  void updateCaseLabel();
  // The word box's word in the answer line, whether it exists and which of its characters
  // the code page lacks.
  void showCheck(const QString& word);
  // Adds text to the status line, unless it says so already.
  void tellInStatusLine(const QString& text);
  // The file a later start handed over during a search, now that it has ended.
  void openHandedOverFile();
  // Return or a double click on a result: it is checked, and the list stays.
  void chooseResult(const QString& word);
  // The line that names the word box's characters which the dictionary's code page lacks,
  // or empty.
  QString missingLettersLine(const QString& word) const;
  bool acceptsDrop(const QMimeData* data) const;
  void takeDrop(const QMimeData* data);

  Settings settings_;
  std::optional<Dictionary> dictionary_;        // before the runner: a search reads it to its end
  std::shared_ptr<ListCeilingCache> ceilings_;  // of dictionary_
  CommandActions commands_;
  SearchForm* form_;
  QToolBar* toolBar_;
  BusyDialog* busyDialog_;
  FocusGuard* focusGuard_;  // the keys reach the window after a dialog has come and gone
  HelpWindow* helpWindow_;
  QLabel* statusLine_;
  bool busy_ = false;
  bool wordBoxHadFocus_ = false;  // when the commands were last locked
  bool errorShown_ = false;       // an error box is up: a second one waits for none
  QStringList notes_;             // what the running search's note will say
  // What the results box shows, and for which word, so that a case switch can make it again.
  enum class Shown { kNothing, kCheck, kSearch } shown_ = Shown::kNothing;
  SearchKind shownKind_ = SearchKind::kMatchPattern;
  QString shownWord_;
  QString handedOver_;   // a file to open once the running search has ended
  SearchRunner runner_;  // last: it ends its worker before the dictionary goes
};

}  // namespace velk
