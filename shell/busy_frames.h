// The busy animation: the word SEARCH in blue capitals on white, a magnifying glass sweeping
// from its last letters to its first and back. Drawn once at start-up.
#pragma once

#include <QPixmap>
#include <QSize>

namespace velk {

inline constexpr int kBusyFrameCount = 44;
inline constexpr QSize kBusyFrameSize{64, 32};

// Draws the frames (at the screen's pixel density). REQUIRES: a QApplication.
void LoadBusyFrames();

// Frees them.
void ReleaseBusyFrames();

// Frame index, 0 to kBusyFrameCount - 1, in animation order; frame 43 leads into frame 0.
const QPixmap& BusyFrame(int index);

}  // namespace velk
