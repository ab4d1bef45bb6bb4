// The busy animation: the word SEARCH in blue capitals, a magnifying glass sweeping from its
// last letters to its first and back, on no background of its own (the dialog's shows
// through). Drawn at start-up and again when the palette changes.
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <vector>

namespace velk {

inline constexpr int kBusyFrameCount = 44;
inline constexpr QSize kBusyFrameSize{64, 32};

class BusyFrames {
 public:
  // Draws the frames at this pixel density, the blue light enough to read on the palette's
  // window colour. REQUIRES: a QApplication.
  BusyFrames(qreal pixelRatio, const QPalette& palette);

  // Frame index, 0 to kBusyFrameCount - 1, in animation order; frame 43 leads into frame 0.
  const QPixmap& frame(int index) const { return frames_[index]; }

 private:
  std::vector<QPixmap> frames_;
};

}  // namespace velk
