// The results as a table model over a search's packed rows: one row per word, the edit
// distance in a column of its own. The words stay packed in the code page of the dictionary;
// a row's text is made only when a view asks for it, so a list of millions costs no more
// than its rows and is shown at once.
#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "shell/search_outcome.h"

namespace velk {

class ResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kDistanceColumn = 0;
  static constexpr int kWordColumn = 1;

  explicit ResultsModel(QObject* parent);

  // Shows the outcome's ordered words (none when ordering it failed); null shows none.
  void setOutcome(std::shared_ptr<const SearchOutcome> outcome);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // "Distance" and "Word": the header is hidden, but screen readers name the columns by it.
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // The word and the distance of a row. REQUIRES: 0 <= row < rowCount().
  QString word(int row) const;
  int distance(int row) const;
  bool hasDistances() const;

 private:
  std::shared_ptr<const SearchOutcome> outcome_;
};

}  // namespace velk
