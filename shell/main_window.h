// The main window "Velk 1.2": the tool bar above the search form.
#pragma once

#include <QMainWindow>

namespace velk {

// The main window; null before CreateMainWindow and after DestroyMainWindow.
extern QMainWindow* mainWindow;

// Creates and shows the window with its form and tool bar, the word box focused, every
// command connected. Closing it (Ctrl+Q, the window manager) ends the event loop.
void CreateMainWindow();
void DestroyMainWindow();

// Shows the window in front, restored from minimised, and gives it the focus. No-op while
// there is none.
void RaiseMainWindow();

}  // namespace velk
