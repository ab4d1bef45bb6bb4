// Runs "Close spellings" or "Match pattern" on a worker thread of its own, and hands the
// outcome back to the thread that owns the runner by a queued signal.
#pragma once

#include <QObject>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "shell/search_outcome.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {

class SearchRunner : public QObject {
  Q_OBJECT

 public:
  // The ceiling on the bytes of the words a search keeps, beside SuggestionList's on their
  // number: words of 255 bytes reach memory limits long before the number does.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;

  // How the worker orders the list once the search has ended. May throw std::bad_alloc.
  using Ordering = std::function<OrderedSuggestions(const SuggestionList&)>;

  explicit SearchRunner(QObject* parent = nullptr);
  // Stops a running search and waits for its worker; its outcome is dropped.
  ~SearchRunner() override;

  // Starts the search for query (code-page bytes) on a worker thread. Returns false, with
  // the reason, when no thread could be started. REQUIRES: no search running; dictionary alive
  // and unchanged until workerFinished has been delivered.
  bool Start(SearchKind kind, const Dictionary& dictionary, std::string query, CaseMode mode,
             QString* reason);

  // Asks the running search to stop; it then lists what it found. No-op when none runs.
  void Abort();

  bool running() const { return thread_.joinable(); }
  // The words the running search has found so far; read from any thread.
  const std::atomic<int>& found() const { return found_; }

  // The ceilings of the next searches; the defaults are SuggestionList::kDefaultMaxEntries
  // and kDefaultMaxBytes.
  void setCeilings(std::size_t maxEntries, std::size_t maxBytes);
  // Replaces how the list is ordered (tests make it run out of memory).
  void setOrdering(Ordering ordering) { ordering_ = std::move(ordering); }

 signals:
  // The search has ended and its worker with it: done, aborted, stopped at the ceiling or
  // out of memory. Delivered on the runner's thread.
  void workerFinished(std::shared_ptr<const velk::SearchOutcome> outcome);

 private:
  // shutdown: the runner is going, nobody will list the outcome; abort: Abort.
  void RunWorker(std::stop_token shutdown, std::stop_token abort,
                 const std::shared_ptr<SearchOutcome>& outcome, const Dictionary& dictionary,
                 const std::string& query, CaseMode mode);

  std::size_t maxEntries_ = SuggestionList::kDefaultMaxEntries;
  std::size_t maxBytes_ = kDefaultMaxBytes;
  Ordering ordering_;
  std::atomic<int> found_{0};
  std::stop_source abort_;
  std::jthread thread_;  // last: it ends before the members its worker uses
};

}  // namespace velk
