#include "shell/results_lister.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <new>
#include <vector>

#include "shell/error_box.h"

namespace velk {

namespace {

// A turn of the event loop lists pieces until this much time has gone by, so that the event
// loop runs several times a tenth of a second however fast the machine is and whatever else
// runs beside the program. A piece's time is small and near enough known; a turn stops by
// the clock, not by a guess of how many lines fit in it.
constexpr qint64 kTurnMilliseconds = 10;
constexpr std::size_t kPieceLines = 256;

// The lines of entries [begin, end) in the text of the box: each word, then a line break.
QString LinesOf(const CodePage& codePage, const std::vector<Suggestion>& entries, std::size_t begin,
                std::size_t end) {
  std::size_t bound = 0;  // two UTF-16 units at most a byte, and the break
  for (std::size_t i = begin; i < end; ++i) bound += 2 * entries[i].word.size() + 1;
  QString text(static_cast<qsizetype>(bound), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  char16_t* const start = out;
  for (std::size_t i = begin; i < end; ++i) {
    for (const char c : entries[i].word) {
      const char32_t u = codePage.ToUnicode(static_cast<unsigned char>(c));
      if (QChar::requiresSurrogates(u)) {
        *out++ = QChar::highSurrogate(u);
        *out++ = QChar::lowSurrogate(u);
      } else {
        *out++ = static_cast<char16_t>(u);
      }
    }
    *out++ = u'\n';
  }
  text.truncate(out - start);
  return text;
}

}  // namespace

ResultsLister::ResultsLister(ResultsBox* box, QGroupBox* group, QObject* parent)
    : QObject(parent), box_(box), group_(group) {}

void ResultsLister::ShowSuggestions(std::shared_ptr<const SearchOutcome> outcome) {
  const OrderedSuggestions& ordered = outcome->ordered;
  const int count =
      outcome->orderingFailed ? outcome->list.number_suggestions() : ordered.number_suggestions;
  group_->setTitle(QStringLiteral("Results (%1)").arg(count));
  // The count and the entries listed come from the list by two roads; they must agree.
  const bool consistent = static_cast<int>(ordered.entries.size()) == ordered.number_suggestions;
  if (!outcome->orderingFailed && !consistent) {
    ReportInternalError(QStringLiteral("number_suggestions != inserted_count"));
  }
  box_->ShowDistances(outcome->kind == SearchKind::kCloseSpellings);
  box_->document()->setUndoRedoEnabled(false);  // an undo record of every line would double it
  box_->setReadOnly(true);
  outcome_ = std::move(outcome);
  next_ = 0;
  QTimer::singleShot(0, this, &ResultsLister::ListTurn);
}

void ResultsLister::ListTurn() {
  const auto& entries = outcome_->ordered.entries;
  QElapsedTimer clock;
  clock.start();
  try {
    do {
      ListPiece(std::min(entries.size(), next_ + kPieceLines));
    } while (next_ < entries.size() && clock.elapsed() < kTurnMilliseconds);
  } catch (const std::bad_alloc&) {
    End(true);
    return;
  }
  if (next_ == entries.size()) {
    End(false);
    return;
  }
  QTimer::singleShot(0, this, &ResultsLister::ListTurn);
}

void ResultsLister::ListPiece(std::size_t end) {
  if (pieceHook_) pieceHook_(next_);
  const auto& entries = outcome_->ordered.entries;
  std::vector<int> distances;
  if (outcome_->kind == SearchKind::kCloseSpellings) {
    distances.reserve(end - next_);
    for (std::size_t i = next_; i < end; ++i) distances.push_back(entries[i].distance);
  }
  box_->AppendLines(LinesOf(outcome_->codePage, entries, next_, end), distances);
  if (next_ == 0 && end > 0) {
    QTextCursor first(box_->document()->firstBlock());
    first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box_->setTextCursor(first);
  }
  next_ = end;
}

void ResultsLister::End(bool outOfMemory) {
  box_->setReadOnly(false);
  box_->document()->setUndoRedoEnabled(true);
  outcome_.reset();
  emit listed(next_, outOfMemory);
}

}  // namespace velk
