/*
 * A child widget of the results box that draws nothing itself: its width and its painting both
 * come from the box.
 */
#include "shell/distance_margin.h"

#include "shell/results_box.h"

namespace velk {

DistanceMargin::DistanceMargin(ResultsBox* box) : QWidget(box), box_(box) {
  setObjectName(QStringLiteral("distanceMargin"));
  setToolTip(QStringLiteral("Edit distance from the word"));
}

QSize DistanceMargin::sizeHint() const { return {box_->MarginWidth(), 0}; }

void DistanceMargin::paintEvent(QPaintEvent* event) { box_->PaintMargin(event); }

}  // namespace velk
