#include "shell/results_lister.h"

#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <new>
#include <vector>

#include "shell/error_box.h"

namespace velk {

namespace {

// A piece takes about this long, so that the event loop runs several times a tenth of a
// second however fast the machine is.
constexpr qint64 kPieceMilliseconds = 15;
constexpr std::size_t kFirstPieceSize = 1000;
constexpr std::size_t kMaxPieceSize = 50'000;

void AppendWord(const CodePage& codePage, const char* word, QString& text) {
  for (const char* c = word; *c != '\0'; ++c) {
    text.append(QChar::fromUcs4(codePage.ToUnicode(static_cast<unsigned char>(*c))));
  }
  text.append(u'\n');
}

}  // namespace

ResultsLister::ResultsLister(ResultsBox* box, QGroupBox* group, QObject* parent)
    : QObject(parent), box_(box), group_(group) {}

void ResultsLister::ShowSuggestions(std::shared_ptr<const SearchOutcome> outcome) {
  const OrderedSuggestions& ordered = outcome->ordered;
  const int count =
      outcome->orderingFailed ? outcome->list.number_suggestions() : ordered.number_suggestions;
  group_->setTitle(QStringLiteral("Results (%1)").arg(count));
  if (!outcome->orderingFailed && !ordered.Consistent()) {
    ReportInternalError(QStringLiteral("number_suggestions != inserted_count"));
  }
  box_->ShowDistances(outcome->kind == SearchKind::kCloseSpellings);
  box_->document()->setUndoRedoEnabled(false);  // an undo record of every line would double it
  box_->setReadOnly(true);
  outcome_ = std::move(outcome);
  next_ = 0;
  pieceSize_ = kFirstPieceSize;
  QTimer::singleShot(0, this, &ResultsLister::ListPiece);
}

void ResultsLister::ListPiece() {
  const auto& entries = outcome_->ordered.entries;
  QElapsedTimer clock;
  clock.start();
  const std::size_t end = std::min(entries.size(), next_ + pieceSize_);
  try {
    if (pieceHook_) pieceHook_(next_);
    QString text;
    std::vector<int> distances;
    if (outcome_->kind == SearchKind::kCloseSpellings) distances.reserve(end - next_);
    for (std::size_t i = next_; i < end; ++i) {
      AppendWord(outcome_->codePage, entries[i]->word, text);
      if (outcome_->kind == SearchKind::kCloseSpellings) distances.push_back(entries[i]->distance);
    }
    box_->AppendLines(text, distances);
  } catch (const std::bad_alloc&) {
    End(true);
    return;
  }
  if (next_ == 0 && end > 0) {
    QTextCursor first(box_->document()->firstBlock());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box_->setTextCursor(first);
  }
  next_ = end;
  if (next_ == entries.size()) {
    End(false);
    return;
  }
  // Fit the next piece to the time this one took.
  const qint64 took = std::max<qint64>(clock.elapsed(), 1);
  pieceSize_ = std::clamp<std::size_t>(pieceSize_ * kPieceMilliseconds / took, 100, kMaxPieceSize);
  QTimer::singleShot(0, this, &ResultsLister::ListPiece);
}

void ResultsLister::End(bool outOfMemory) {
  box_->setReadOnly(false);
  box_->document()->setUndoRedoEnabled(true);
  outcome_.reset();
  emit listed(next_, outOfMemory);
}

}  // namespace velk
