#include "shell/results_model.h"

#include <string_view>

namespace velk {

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsModel::setOutcome(std::shared_ptr<const SearchOutcome> outcome) {
  beginResetModel();
  outcome_ = std::move(outcome);
  endResetModel();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !outcome_) return 0;
  return static_cast<int>(outcome_->rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole && index.column() == kDistanceColumn) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (index.column() == kDistanceColumn) {
    return role == Qt::DisplayRole ? QVariant(distance(index.row())) : QVariant();
  }
  return word(index.row());
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kDistanceColumn) return tr("Distance");
  if (section == kWordColumn) return tr("Word");
  return {};
}

QString ResultsModel::word(int row) const {
  const std::string_view bytes = outcome_->rows.word(static_cast<std::size_t>(row));
  if (outcome_->codePage.isUtf8()) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  // Two UTF-16 units at most a byte: a code page's private-use bytes lie outside the BMP.
  QString text(static_cast<qsizetype>(2 * bytes.size()), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  for (const char c : bytes) {
    const char32_t unicode = outcome_->codePage.ToUnicode(static_cast<unsigned char>(c));
    if (QChar::requiresSurrogates(unicode)) {
      *out++ = QChar::highSurrogate(unicode);
      *out++ = QChar::lowSurrogate(unicode);
    } else {
      *out++ = static_cast<char16_t>(unicode);
    }
  }
  text.truncate(out - start);
  return text;
}

int ResultsModel::distance(int row) const {
  return outcome_->rows.distance(static_cast<std::size_t>(row));
}

bool ResultsModel::hasDistances() const {
  return outcome_ && outcome_->kind == SearchKind::kCloseSpellings;
}

}  // namespace velk
