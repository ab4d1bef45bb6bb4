#include "shell/palette_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace velk {

namespace {

// The inks the icons are drawn with: black and the dark greys of the Tango palette.
constexpr const char* kInks[] = {"#1a1a1a", "#2e3436", "#4a4f53", "#555753"};
// The paper they are drawn on (the squares of the grid, the sheets): the palette's base, so
// that a dark palette gives light ink on dark paper, never a white tile.
constexpr char kPaper[] = "#fefefe";
constexpr int kSizes[] = {16, 22, 24, 32, 48};

}  // namespace

QIcon PaletteIcon(const QString& resource, const QPalette& palette) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray svg = file.readAll();
  const QByteArray ink = palette.color(QPalette::WindowText).name().toLatin1();
  for (const char* dark : kInks) svg.replace(dark, ink);
  svg.replace(kPaper, palette.color(QPalette::Base).name().toLatin1());
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QIcon icon;
  for (const int size : kSizes) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace velk
