#include "shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velk {

bool FitsAScreen(const QRect& frame, const QSize& minimum) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect room = screen->availableGeometry();
    const QSize visible = room.intersected(frame).size();
    if (visible.width() >= minimum.width() && visible.height() >= minimum.height() &&
        frame.width() <= room.width() && frame.height() <= room.height()) {
      return true;
    }
  }
  return false;
}

bool PlaceWindow(QWidget& window, const QByteArray& geometry, const QSize& defaultSize) {
  // A probe without a minimum size shows what the value itself holds: the window would stretch
  // a damaged, tiny size up to its minimum and hide the damage.
  QWidget probe;
  if (!geometry.isEmpty() && probe.restoreGeometry(geometry) &&
      FitsAScreen(probe.geometry(), window.minimumSize()) && window.restoreGeometry(geometry)) {
    return true;
  }
  window.setWindowState(Qt::WindowNoState);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), defaultSize);
  const QSize size(std::clamp(defaultSize.width(), window.minimumWidth(),
                              std::max(room.width(), window.minimumWidth())),
                   std::clamp(defaultSize.height(), window.minimumHeight(),
                              std::max(room.height(), window.minimumHeight())));
  window.setGeometry(QRect(room.center() - QPoint(size.width() / 2, size.height() / 2), size));
  return false;
}

}  // namespace velk
