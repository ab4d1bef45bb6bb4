#include "shell/results_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <utility>
#include <vector>

namespace velk {

ResultsView::ResultsView(QWidget* parent) : QTableView(parent), model_(new ResultsModel(this)) {
  setObjectName(QStringLiteral("resultsList"));
  setAccessibleName(tr("Results"));
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTabKeyNavigation(false);  // Tab moves on to the next box, as in a dialog
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setAcceptDrops(false);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Fixed row heights: the view then places any row by arithmetic, so millions of rows cost
  // nothing to show, scroll or resize.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(ResultsModel::kDistanceColumn, QHeaderView::Fixed);
  horizontalHeader()->setStretchLastSection(true);
  fitRowHeight();
  setColumnHidden(ResultsModel::kDistanceColumn, true);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit wordChosen(model_->word(index.row()));
  });
}

void ResultsView::showOutcome(std::shared_ptr<const SearchOutcome> outcome) {
  model_->setOutcome(std::move(outcome));
  setColumnHidden(ResultsModel::kDistanceColumn, !model_->hasDistances());
  scrollToTop();
  currentWithoutFocus_ = QModelIndex();
  if (model_->rowCount() > 0) selectRow(model_->index(0, ResultsModel::kWordColumn));
}

void ResultsView::selectRow(const QModelIndex& row) {
  const auto how = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  if (hasFocus()) return selectionModel()->setCurrentIndex(row, how);
  selectionModel()->select(row, how);
  currentWithoutFocus_ = row;
}

void ResultsView::focusInEvent(QFocusEvent* event) {
  if (!currentIndex().isValid() && currentWithoutFocus_.isValid()) {
    selectionModel()->setCurrentIndex(currentWithoutFocus_, QItemSelectionModel::NoUpdate);
  }
  QTableView::focusInEvent(event);
}

void ResultsView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  currentWithoutFocus_ = currentIndex();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QString ResultsView::selectedText() const {
  // The selection's ranges, not its indexes: Ctrl+A on millions of rows is a single range.
  std::vector<std::pair<int, int>> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    rows.emplace_back(range.top(), range.bottom());
  }
  std::sort(rows.begin(), rows.end());
  QString text;
  int lines = 0;
  int next = 0;  // rows before next are taken already (ranges of two columns overlap)
  for (const auto& [top, bottom] : rows) {
    for (int row = std::max(top, next); row <= bottom; ++row, ++lines) {
      if (lines > 0) text += u'\n';
      text += model_->word(row);
    }
    next = std::max(next, bottom + 1);
  }
  if (lines > 1) text += u'\n';
  return text;
}

void ResultsView::copy() const {
  const QString text = selectedText();
  if (text.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

void ResultsView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return event->accept();
  }
  const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (choose && event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
    emit wordChosen(model_->word(currentIndex().row()));
    return event->accept();
  }
  QTableView::keyPressEvent(event);
}

void ResultsView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitRowHeight();
}

void ResultsView::fitRowHeight() {
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setColumnWidth(ResultsModel::kDistanceColumn,
                 fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
}

}  // namespace velk
