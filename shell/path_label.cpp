#include "shell/path_label.h"

#include <QPainter>
#include <QStyle>

namespace velk {

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("dictionaryLabel"));
  setTextFormat(Qt::PlainText);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PathLabel::setText(const QString& text, const QString& toolTip) {
  QLabel::setText(text);
  setToolTip(toolTip.isEmpty() ? text : toolTip);
}

QSize PathLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void PathLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
  style()->drawItemText(&painter, area, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                        shown, foregroundRole());
}

}  // namespace velk
