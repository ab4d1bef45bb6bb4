// ShowSuggestions: lists a search's outcome in the results box a piece at a time from the
// event loop, so that the window answers while a million lines go in.
#pragma once

#include <QGroupBox>
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>

#include "shell/results_box.h"
#include "shell/search_outcome.h"

namespace velk {

class ResultsLister : public QObject {
  Q_OBJECT

 public:
  // Called before each piece (a few hundred lines) with the number of lines listed so far;
  // may throw std::bad_alloc (tests run out of memory there).
  using PieceHook = std::function<void(std::size_t listed)>;

  ResultsLister(ResultsBox* box, QGroupBox* group, QObject* parent);

  // The heading becomes "Results (N)" with the list's count, an empty list included, and
  // the words go into the box by distance, then byte order, one per line, from the next turns
  // of the event loop on; the first line is selected once it is there. A count that
  // disagrees with the entries is reported ("Error - Please report") and the entries are
  // listed all the same. Ends with listed(). REQUIRES: the box empty, nothing listing.
  void ShowSuggestions(std::shared_ptr<const SearchOutcome> outcome);

  bool listing() const { return outcome_ != nullptr; }
  void setPieceHook(PieceHook hook) { pieceHook_ = std::move(hook); }

 signals:
  // Every line is in, or memory ran out after the first count lines.
  void listed(std::size_t count, bool outOfMemory);

 private:
  // Lists pieces until the turn's time is up, then leaves the event loop a turn.
  void ListTurn();
  // Appends the lines of the entries from next_ to end. May throw std::bad_alloc.
  void ListPiece(std::size_t end);
  void End(bool outOfMemory);

  ResultsBox* box_;
  QGroupBox* group_;
  PieceHook pieceHook_;
  std::shared_ptr<const SearchOutcome> outcome_;  // while listing
  std::size_t next_ = 0;                          // the entry the next piece starts with
};

}  // namespace velk
