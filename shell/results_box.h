// The results box: an editable plain-text box, one result per line, that never wraps a line,
// copies plain text only, and can show each line's edit distance in a margin of its own (so
// that the distances are never part of the text that Copy takes).
#pragma once

#include <QPlainTextEdit>
#include <vector>

namespace velk {

class DistanceMargin;

class ResultsBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ResultsBox(QWidget* parent);

  // Appends lines, the text of whole lines each ending with '\n', to the end of the text;
  // the line of each gets the distance of the same index, or none when distances is empty.
  // Leaves the cursor and the selection where they were. Not undoable.
  void AppendLines(const QString& lines, const std::vector<int>& distances);

  // Shows or hides the margin of the distances.
  void ShowDistances(bool show);
  bool showsDistances() const { return showDistances_; }

  // The distance shown on a line (a QTextBlock's number), or -1 when it has none.
  int distanceOf(int line) const;

 protected:
  // Plain text only: with the rich-text form too, copying a million lines took seconds.
  QMimeData* createMimeDataFromSelection() const override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class DistanceMargin;
  int MarginWidth() const;
  void PaintMargin(QPaintEvent* event);

  DistanceMargin* margin_;
  bool showDistances_ = false;
};

}  // namespace velk
