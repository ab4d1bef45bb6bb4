#include "shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velk {

namespace {

// What a window manager's title bar and borders take, at most, before they are known.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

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

void FitOnScreen(QWidget& window, const QSize& wanted) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return window.resize(wanted);
  const QRect room = screen->availableGeometry();
  // Before the window manager has framed the window its frame is unknown: room is left for a
  // title bar and borders.
  QSize frame = window.frameGeometry().size() - window.size();
  if (frame.isEmpty()) frame = kFrameAllowance;
  const QSize most = room.size() - frame;
  const QSize size(std::min(wanted.width(), std::max(most.width(), 1)),
                   std::min(wanted.height(), std::max(most.height(), 1)));
  // A minimum larger than the screen would push the window off it.
  window.setMinimumSize(window.minimumSize().boundedTo(size));
  window.resize(size);
  const QPoint corner = room.center() - QPoint((size.width() + frame.width()) / 2,
                                               (size.height() + frame.height()) / 2);
  window.move(corner.x() + std::max(room.left() - corner.x(), 0),
              corner.y() + std::max(room.top() - corner.y(), 0));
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
  FitOnScreen(window, defaultSize);
  return false;
}

}  // namespace velk
