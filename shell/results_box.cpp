/*
 * Keeps each appended line's distance in the text block itself and paints those numbers in a
 * margin at the left of the text. AppendLines stores them, PaintMargin reads them back for the
 * blocks in view, and the editor's updateRequest signal keeps the margin in step with the text as
 * it scrolls or changes. ShowDistances frees a strip of the viewport as wide as the margin, and
 * resizeEvent places the margin over it.
 */
#include "shell/results_box.h"

#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include "shell/distance_margin.h"

namespace velk {

namespace {

// A distance lives in its line's QTextBlock user state, so that it stays with its word when
// the user edits the lines around it.
constexpr int kNoDistance = -1;

}  // namespace

ResultsBox::ResultsBox(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new DistanceMargin(this)) {
  setObjectName(QStringLiteral("resultsBox"));
  setTabChangesFocus(true);
  // A long word stays on its line (with a scroll bar) instead of looking like two results.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  margin_->hide();
  // A non-zero dy means that the text scrolled, so the margin's pixels move with it; otherwise
  // only the strip at the height of the changed rectangle is repainted.
  connect(this, &QPlainTextEdit::updateRequest, margin_, [this](const QRect& rect, int dy) {
    if (dy != 0) {
      margin_->scroll(0, dy);
    } else {
      margin_->update(0, rect.y(), margin_->width(), rect.height());
    }
  });
}

void ResultsBox::AppendLines(const QString& lines, const std::vector<int>& distances) {
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  // Taken before the insert: while the text is empty or ends with a line break, its last block is
  // empty and receives the first new line, so the distances start there.
  const int first = end.blockNumber();
  end.insertText(lines);
  if (distances.empty()) return;
  QTextBlock block = document()->findBlockByNumber(first);
  for (int distance : distances) {
    if (!block.isValid()) break;
    block.setUserState(distance);
    block = block.next();
  }
}

void ResultsBox::ShowDistances(bool show) {
  showDistances_ = show;
  margin_->setVisible(show);
  setViewportMargins(show ? MarginWidth() : 0, 0, 0, 0);
}

int ResultsBox::distanceOf(int line) const {
  const QTextBlock block = document()->findBlockByNumber(line);
  // Qt gives -1 as the state of a block that had none set, which is kNoDistance.
  return block.isValid() ? std::max(block.userState(), kNoDistance) : kNoDistance;
}

QMimeData* ResultsBox::createMimeDataFromSelection() const {
  // Qt separates the blocks of a selection with U+2029, not '\n'; other programs expect ordinary
  // line breaks.
  QString text = textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

void ResultsBox::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  margin_->setGeometry(area.left(), area.top(), MarginWidth(), area.height());
}

int ResultsBox::MarginWidth() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8;
}

void ResultsBox::PaintMargin(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().alternateBase());
  painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible() && block.userState() > kNoDistance) {
      painter.drawText(0, top, margin_->width() - 4, height, Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(block.userState()));
    }
    top += height;
    block = block.next();
  }
}

}  // namespace velk
