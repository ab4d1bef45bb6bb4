// The results list: a read-only table of the words, one a row, with their edit distances in
// a narrow column of their own when a close-spellings search gave them. Copy takes the
// selected words alone, one per line; Return or a double click on a row chooses its word.
#pragma once

#include <QTableView>

#include "shell/results_model.h"

namespace velk {

class ResultsView : public QTableView {
  Q_OBJECT

 public:
  explicit ResultsView(QWidget* parent);

  ResultsModel* resultsModel() const { return model_; }

  // Lists the outcome's words (null: none), the distances shown when it has them, and
  // selects the first row.
  void showOutcome(std::shared_ptr<const SearchOutcome> outcome);
  bool showsDistances() const { return !isColumnHidden(ResultsModel::kDistanceColumn); }

  // The selected words in list order: a word alone, or several lines, each ending with a
  // line break.
  QString selectedText() const;
  // Puts selectedText() on the clipboard as plain text; nothing when none is selected.
  void copy() const;

 signals:
  // Return or a double click on a row.
  void wordChosen(const QString& word);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Screen readers take the current row for the keyboard focus: the list has a current row
  // only while it has the focus, so that only one widget says it is focused. The selection
  // stays either way, and the row comes back with the focus.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  // None: the item views' search as one types reads every row up to a match, seconds on a
  // list of millions, with the window locked.
  void keyboardSearch(const QString&) override {}

 private:
  void fitRowHeight();
  // Selects row's word, and makes it the current row now or when the focus comes.
  void selectRow(const QModelIndex& row);

  ResultsModel* model_;
  QPersistentModelIndex currentWithoutFocus_;  // the current row while the focus is elsewhere
};

}  // namespace velk
