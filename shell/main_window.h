// The main window "Velk 1.2": the menu bar and the tool bar above the search form. It holds
// the open dictionary, runs the commands and the background searches, and lists results.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "shell/busy_dialog.h"
#include "shell/command_actions.h"
#include "shell/help_window.h"
#include "shell/results_lister.h"
#include "shell/search_form.h"
#include "shell/search_runner.h"
#include "shell/settings.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window at the remembered size and place, else at its default size, the word box
  // focused, every command connected; not shown yet.
  explicit MainWindow(Settings settings);
  ~MainWindow() override;

  // The settings as they are to be saved: the current or remembered dictionary, the
  // recent ones, the window's size and position.
  Settings SettingsToSave() const;

  // Start-up: loads the remembered dictionary. A failure is silent: the label says "No
  // loaded dictionary" (its tooltip says why) and the path is kept for next time.
  void LoadRememberedDictionary();

  // Opens path and makes it the dictionary (the file dialog, a drop, the command line, the
  // recent menu, another start). A file that does not open as a whole dictionary is
  // refused with an error box naming it and why; the current dictionary stays. Refused
  // while a search runs or lists.
  bool OpenDictionary(const QString& path);

  const CommandActions& commands() const { return commands_; }
  QToolBar* toolBar() const { return toolBar_; }
  SearchForm* form() const { return form_; }
  BusyDialog* busyDialog() const { return busyDialog_; }
  HelpWindow* helpWindow() const { return helpWindow_; }
  SearchRunner& runner() { return runner_; }
  ResultsLister& lister() { return lister_; }
  const Dictionary* dictionary() const { return dictionary_ ? &*dictionary_ : nullptr; }
  QString dictionaryPath() const { return settings_.dictionaryPath; }
  // Pressed case switch: letters match either case.
  CaseMode caseMode() const;
  // A check, a search or its listing runs: the commands are locked.
  bool busy() const { return busy_; }

  // The word box text in the dictionary's code page. A character that the code page cannot
  // hold becomes the substitute byte 0x1A, which matches nothing, so no character is
  // dropped.
  std::string ReadWord() const;

 public slots:
  void LoadDictionary();  // the file dialog
  void CheckExistence();
  void RunCloseSpellings();
  void RunMatchPattern();
  void CopyToClipboard();
  void PasteFromClipboard();
  void ShowHelp();
  void ShowAbout();
  // Shows the window in front, restored from minimised, with the focus; opens file when
  // one is given (a later start's request).
  void Raise(const QString& file = QString());

 signals:
  // A search has been listed whole (or as far as memory allowed) and the commands are
  // unlocked.
  void searchEnded();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // Drops of a file on the boxes open it instead of pasting its name.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectCommands();
  void PlaceWindow(const QByteArray& geometry);
  void RunSearch(SearchKind kind);
  void SearchFinished(const std::shared_ptr<const SearchOutcome>& outcome);
  void Listed(std::size_t count, bool outOfMemory);
  // False, after telling the user, when no dictionary is loaded, or when another program
  // has changed its file since it was loaded (its answers could be wrong until it is
  // loaded again).
  bool DictionaryAnswers();
  void ClearResults();
  void EnableCommands(bool enable);
  void UpdateRecentMenu();
  void AcceptDictionaryDrag(QDropEvent* event);

  Settings settings_;
  std::optional<Dictionary> dictionary_;  // before the runner: a search reads it to its end
  CommandActions commands_;
  SearchForm* form_;
  QToolBar* toolBar_;
  BusyDialog* busyDialog_;
  HelpWindow* helpWindow_;
  bool busy_ = false;
  bool wordBoxHadFocus_ = false;  // when the commands were last locked
  QStringList notes_;             // what the running search's note will say
  ResultsLister lister_;
  SearchRunner runner_;  // last: it ends its worker before the dictionary goes
};

}  // namespace velk
