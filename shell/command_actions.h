// The commands as QActions, made once and shared by the menu bar and the tool bar, with
// their icons, keys and tooltips (each tooltip names its key).
#pragma once

#include <QAction>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QPalette>
#include <QToolBar>

namespace velk {

struct CommandActions {
  // Makes the actions as children of window, with their keys active in it.
  explicit CommandActions(QMainWindow* window);

  // The tool bar: the commands in their fixed order.
  QToolBar* makeToolBar(QMainWindow* window) const;
  // File, Edit, Search, View, Dictionaries and Help in the window's menu bar, each with its
  // access key, as their items.
  void fillMenuBar(QMainWindow* window) const;

  // Draws our own icons in the palette's ink (the theme's icons, where it has them, stay).
  void followPalette(const QPalette& palette) const;

  // Every command that could disturb a running search: all but help, about and quit.
  QList<QAction*> locked() const;

  QAction* load;            // Ctrl+O
  QAction* check;           // Ctrl+1 (and Return in the word box)
  QAction* closeSpellings;  // Ctrl+2
  QAction* matchPattern;    // Ctrl+3
  QAction* caseSwitch;      // Ctrl+4; pressed: letters match either case
  QAction* alphabetical;    // checked: results in the language's order, not in byte order
  QAction* copy;            // the results box's Ctrl+C
  QAction* paste;           // the word box's Ctrl+V
  QAction* help;            // F1
  QAction* about;
  QAction* quit;        // Ctrl+Q; not on the tool bar
  QMenu* recent;        // the dictionaries loaded lately, in the File menu
  QMenu* dictionaries;  // the bundled dictionaries by name, in the menu bar
};

}  // namespace velk
