// Keeps Qt's idea of the focused window true to the window system's.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace velk {

// On X11 the window manager can give the main window the keyboard focus while Qt believes
// that no window has it: a dialog shown and hidden again before the window manager mapped it
// takes the main window's FocusIn (Qt hands it on to the modal dialog of the moment), and
// X sends no other FocusIn while the focus stays where it is. Every key would then be lost
// until a click. Whenever Qt's focus goes to no window, the guard asks the X server a moment
// later; if the focus is on the main window after all, it tells Qt so. A focus on another
// program's window is left alone. Elsewhere than on X11 it does nothing.
class FocusGuard : public QObject {
  Q_OBJECT

 public:
  explicit FocusGuard(QWidget* window);

  // Tells Qt that window has the focus when the X server says it has and Qt knows of no
  // focused window; returns whether it did.
  bool reclaim();

 private:
  QWidget* window_;
  QTimer check_;  // a moment after Qt's focus went to no window
};

}  // namespace velk
