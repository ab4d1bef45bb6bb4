// Where the main window opens: the remembered size and place when they make sense on a
// screen that is there, else a default size centred on the primary screen.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>

class QWidget;

namespace velk {

// Whether frame, a window's geometry, fits a screen's available area: at least minimum of it
// shows there, and it is no larger than that area.
bool FitsAScreen(const QRect& frame, const QSize& minimum);

// Gives window the wanted size, cut to what fits its screen's available area with the window
// manager's frame (allowed for before it is known), no smaller than its minimum where the
// screen has room for that, and centres it there.
void FitOnScreen(QWidget& window, const QSize& wanted);

// Places window (minimum size set, not shown yet) by geometry, QWidget::saveGeometry's, when
// Qt restores it and the result fits a screen; otherwise at defaultSize, by FitOnScreen. Returns
// whether geometry was used, so that a rejected value is never written back.
bool PlaceWindow(QWidget& window, const QByteArray& geometry, const QSize& defaultSize);

}  // namespace velk
