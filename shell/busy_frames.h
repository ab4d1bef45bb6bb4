// The busy animation: the word SEARCH in blue capitals on white, a magnifying glass sweeping
// from its last letters to its first and back. Drawn once at start-up.
#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

namespace velk {

inline constexpr int kBusyFrameCount = 44;
inline constexpr QSize kBusyFrameSize{64, 32};

class BusyFrames {
 public:
  // Draws the frames at this pixel density. REQUIRES: a QApplication.
  explicit BusyFrames(qreal pixelRatio);

  // Frame index, 0 to kBusyFrameCount - 1, in animation order; frame 43 leads into frame 0.
  const QPixmap& frame(int index) const { return frames_[index]; }

 private:
  std::vector<QPixmap> frames_;
};

}  // namespace velk
