// The tool bar: the commands in their fixed order, with icons, tooltips and desktop keys.
#pragma once

#include <QAction>
#include <QToolBar>

namespace velk {

// Set by CreateCommandBar; owned by the main window.
extern QToolBar* commandBar;
extern QAction* loadAction;            // Ctrl+O
extern QAction* checkAction;           // Ctrl+1 (and Return in the word box)
extern QAction* closeSpellingsAction;  // Ctrl+2
extern QAction* matchPatternAction;    // Ctrl+3
extern QAction* caseAction;            // pressed: letters match either case
extern QAction* copyAction;
extern QAction* pasteAction;
extern QAction* helpAction;  // F1
extern QAction* quitAction;  // Ctrl+Q; not on the tool bar

// Creates the actions, connects them to their commands, and returns the tool bar.
QToolBar* CreateCommandBar(QMainWindow* window);

// Enables or disables every command that could disturb a running check or search (all but
// help and quit) and the word box.
void EnableCommands(bool enable);

}  // namespace velk
