// The tool bar's entries and their wiring.
#include "shell/command_bar.h"

#include <QIcon>
#include <QMainWindow>

#include "shell/background_search.h"
#include "shell/commands.h"
#include "shell/load_command.h"
#include "shell/search_form.h"

namespace velk {

// All of these are null until CreateCommandBar has run. EnableCommands uses them without a null
// check, so it must not be called earlier.
QToolBar* commandBar = nullptr;
QAction* loadAction = nullptr;
QAction* checkAction = nullptr;
QAction* closeSpellingsAction = nullptr;
QAction* matchPatternAction = nullptr;
QAction* caseAction = nullptr;
QAction* copyAction = nullptr;
QAction* pasteAction = nullptr;
QAction* helpAction = nullptr;
QAction* quitAction = nullptr;

namespace {

// Whether the word box had the focus when EnableCommands last locked it.
bool wordBoxHadFocus = false;

// An action whose text is also its tooltip. The icon comes from the desktop theme when a
// theme name is given and the theme has it, else from our resources.
QAction* Command(QMainWindow* window, const char* text, const char* icon, const char* themeIcon,
                 const QKeySequence& keys) {
  const QIcon ours(QStringLiteral(":/icons/") + icon + QStringLiteral(".svg"));
  auto* action = new QAction(themeIcon ? QIcon::fromTheme(themeIcon, ours) : ours,
                             QString::fromLatin1(text), window);
  action->setToolTip(action->text());
  action->setShortcut(keys);
  // A shortcut works only once its action has been added to a widget; being the window's child is
  // not enough. Adding it to the window itself keeps the key working when the tool bar is hidden.
  window->addAction(action);
  return action;
}

void CreateActions(QMainWindow* window) {
  loadAction = Command(window, "Load dictionary", "load", nullptr, Qt::CTRL | Qt::Key_O);
  checkAction = Command(window, "Check existence", "check", nullptr, Qt::CTRL | Qt::Key_1);
  closeSpellingsAction =
      Command(window, "Close spellings", "close-spellings", nullptr, Qt::CTRL | Qt::Key_2);
  matchPatternAction =
      Command(window, "Match pattern", "match-pattern", nullptr, Qt::CTRL | Qt::Key_3);
  caseAction = Command(window, "Switch case sensitivity", "case", nullptr, {});
  caseAction->setCheckable(true);
  // The empty key sequence gives copy and paste no shortcut, so Ctrl+C and Ctrl+V stay with the
  // box that has the focus.
  copyAction = Command(window, "Copy to clipboard", "copy", "edit-copy", {});
  pasteAction = Command(window, "Paste from clipboard", "paste", "edit-paste", {});
  helpAction = Command(window, "Help", "help", "help-contents", Qt::Key_F1);
  quitAction = new QAction(QStringLiteral("Quit"), window);
  quitAction->setShortcut(Qt::CTRL | Qt::Key_Q);
  window->addAction(quitAction);
}

void ConnectActions(QMainWindow* window) {
  QObject::connect(loadAction, &QAction::triggered, LoadDictionaryCommand);
  QObject::connect(checkAction, &QAction::triggered, CheckExistence);
  QObject::connect(closeSpellingsAction, &QAction::triggered, RunCloseSpellings);
  QObject::connect(matchPatternAction, &QAction::triggered, RunMatchPattern);
  // The toggled signal carries the new state and also fires when code calls setChecked; triggered
  // does not, so CreateCommandBar could not set the first state through it.
  QObject::connect(caseAction, &QAction::toggled, SwitchCaseSensitivity);
  QObject::connect(copyAction, &QAction::triggered, CopyToClipboard);
  QObject::connect(pasteAction, &QAction::triggered, PasteFromClipboard);
  QObject::connect(helpAction, &QAction::triggered, OpenHelp);
  QObject::connect(quitAction, &QAction::triggered, window, &QWidget::close);
}

}  // namespace

QToolBar* CreateCommandBar(QMainWindow* window) {
  CreateActions(window);
  ConnectActions(window);
  // The connection must exist by now: going from unchecked to checked emits toggled(true), which
  // sets caseSensitive to 0. Before ConnectActions the button would look pressed but the variable
  // would not have been set.
  caseAction->setChecked(true);  // through SwitchCaseSensitivity: letters match either case
  commandBar = new QToolBar(QStringLiteral("Commands"), window);
  commandBar->setObjectName(QStringLiteral("commandBar"));
  commandBar->setMovable(false);
  commandBar->addAction(loadAction);
  commandBar->addSeparator();
  commandBar->addActions({checkAction, closeSpellingsAction, matchPatternAction});
  commandBar->addSeparator();
  commandBar->addAction(caseAction);
  commandBar->addSeparator();
  commandBar->addActions({copyAction, pasteAction});
  commandBar->addSeparator();
  commandBar->addAction(helpAction);
  return commandBar;
}

// Locks do not nest: the first call with true ends the lock. A second false in a row would find
// the disabled word box without the focus and forget that it had it.
void EnableCommands(bool enable) {
  // A disabled word box passes the focus on; it gets it back when the lock ends.
  if (!enable) wordBoxHadFocus = wordBox->window()->focusWidget() == wordBox;
  for (QAction* action : {copyAction, pasteAction, checkAction, closeSpellingsAction,
                          matchPatternAction, loadAction, caseAction}) {
    action->setEnabled(enable);
  }
  wordBox->setEnabled(enable);
  // Must follow setEnabled, since a disabled widget cannot take the focus. If the word box lacked
  // the focus at the lock, the focus stays where it is.
  if (enable && wordBoxHadFocus) wordBox->setFocus();
}

}  // namespace velk
