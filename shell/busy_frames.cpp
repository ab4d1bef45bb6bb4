#include "shell/busy_frames.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace velk {

namespace {

constexpr QColor kLetterBlue{0, 51, 204};
constexpr QColor kLetterBlueOnDark{110, 160, 255};

// The colours of one palette's frames.
struct Colours {
  QColor letters;
  QColor rim;  // of the lens
};
constexpr double kLensRadius = 9.5;
constexpr double kMagnification = 1.6;

// The lens' position along the word, 0 over the last letter, 1 over the first. The glass
// goes left over the first half of the frames and back over the second, slowing at the ends.
double SweepPosition(int index) {
  const int half = kBusyFrameCount / 2;
  const double linear =
      index <= half ? double(index) / half : double(kBusyFrameCount - index) / half;
  return linear * linear * (3 - 2 * linear);
}

// Bold capitals as large as the word fits the frame with a little margin.
QFont LetterFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setBold(true);
  for (int size = 16; size > 6; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(QStringLiteral("SEARCH")) <= 56) break;
  }
  return font;
}

void DrawWord(QPainter& painter, const QRectF& area, const Colours& colours) {
  painter.setPen(colours.letters);
  painter.drawText(area, Qt::AlignCenter, QStringLiteral("SEARCH"));
}

void DrawMagnifier(QPainter& painter, const QRectF& area, QPointF centre, const Colours& colours) {
  QPainterPath lens;
  lens.addEllipse(centre, kLensRadius, kLensRadius);
  painter.save();
  painter.setClipPath(lens);
  painter.fillPath(lens, QColor(150, 190, 255, 60));  // glass: the background shows through
  painter.translate(centre);
  painter.scale(kMagnification, kMagnification);
  painter.translate(-centre);
  DrawWord(painter, area, colours);
  painter.restore();
  painter.setPen(QPen(colours.rim, 2));
  painter.drawPath(lens);
  const QPointF direction(0.7071, 0.7071);
  painter.setPen(QPen(QColor(110, 70, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + direction * (kLensRadius + 1), centre + direction * (kLensRadius + 9));
}

QPixmap DrawFrame(int index, qreal pixelRatio, const Colours& colours) {
  QPixmap frame(kBusyFrameSize * pixelRatio);
  frame.setDevicePixelRatio(pixelRatio);
  frame.fill(Qt::transparent);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(LetterFont());
  const QRectF area(0, 0, kBusyFrameSize.width(), kBusyFrameSize.height() - 8);
  DrawWord(painter, area, colours);
  const QRectF word = painter.boundingRect(area, Qt::AlignCenter, QStringLiteral("SEARCH"));
  const double first = word.left() + kLensRadius * 0.6;
  const double last = word.right() - kLensRadius * 0.6;
  const QPointF centre(last - SweepPosition(index) * (last - first), area.center().y());
  DrawMagnifier(painter, area, centre, colours);
  return frame;
}

}  // namespace

BusyFrames::BusyFrames(qreal pixelRatio, const QPalette& palette) {
  const bool dark = palette.color(QPalette::Window).lightness() < 128;
  const Colours colours{dark ? kLetterBlueOnDark : kLetterBlue,
                        palette.color(QPalette::WindowText)};
  for (int index = 0; index < kBusyFrameCount; ++index) {
    frames_.push_back(DrawFrame(index, pixelRatio, colours));
  }
}

}  // namespace velk
