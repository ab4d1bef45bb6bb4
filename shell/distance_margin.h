// The margin beside the results box's text where each line's edit distance is drawn.
#pragma once

#include <QWidget>

namespace velk {

class ResultsBox;

class DistanceMargin : public QWidget {
 public:
  explicit DistanceMargin(ResultsBox* box);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ResultsBox* box_;
};

}  // namespace velk
