// A one-line label for a path that may be wider than the window: it draws the path
// shortened in the middle (the file name stays readable) and shows it whole as a tooltip.
// text() is always the whole text.
#pragma once

#include <QLabel>

namespace velk {

class PathLabel : public QLabel {
 public:
  explicit PathLabel(QWidget* parent);
  // The tooltip is the text itself unless one is given.
  void setText(const QString& text, const QString& toolTip = QString());
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velk
