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

#include "shell/list_ceiling_cache.h"
#include "shell/search_outcome.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk {

class SearchRunner : public QObject {
  Q_OBJECT

 public:
  // How the worker orders the list once the search has ended. May throw std::bad_alloc.
  using Ordering = std::function<OrderedSuggestions(const SuggestionList&)>;

  explicit SearchRunner(QObject* parent = nullptr);
  // Stops a running search and waits for its worker; its outcome is dropped.
  ~SearchRunner() override;

  // Starts the search for query (code-page bytes) on a worker thread, which first takes
  // the dictionary's ceiling from ceilings (counting its words the first time). Returns
  // false, with the reason, when no thread could be had. REQUIRES: no search running;
  // dictionary and ceilings alive and unchanged until workerFinished has been delivered.
  bool start(SearchKind kind, const Dictionary& dictionary, ListCeilingCache& ceilings,
             std::string query, CaseMode mode, QString* reason);

  // Asks the running search to stop; it then lists what it found. No-op when none runs.
  void abort();

  bool running() const { return thread_.joinable(); }
  // The words the running search has found so far; read from any thread.
  const std::atomic<int>& found() const { return found_; }

  // The ceiling of the next searches on a dictionary whose words cannot be counted; the
  // defaults are ListCeiling's fixed ones.
  void setFixedCeiling(std::size_t maxEntries, std::size_t maxBytes);
  // Replaces how the list is ordered (tests make it run out of memory).
  void setOrdering(Ordering ordering) { ordering_ = std::move(ordering); }

 signals:
  // The search has ended and its worker with it: done, aborted, stopped at the ceiling or
  // out of memory (outcome null: not even its record could be made). Delivered on the
  // runner's thread.
  void workerFinished(std::shared_ptr<const velk::SearchOutcome> outcome);

 private:
  // shutdown: the runner is going, nobody will list the outcome; abort: Abort.
  void runWorker(std::stop_token shutdown, std::stop_token abort, SearchKind kind,
                 const Dictionary& dictionary, ListCeilingCache& ceilings, const std::string& query,
                 CaseMode mode);
  // Runs the search into outcome's list, then puts it in the results' order.
  void search(std::stop_token abort, SearchOutcome& outcome, const Dictionary& dictionary,
              const std::string& query, CaseMode mode);
  void order(SearchOutcome& outcome) const;

  std::size_t fixedEntries_ = ListCeiling::kFixedEntries;
  std::size_t fixedBytes_ = ListCeiling::kFixedBytes;
  Ordering ordering_;
  std::atomic<int> found_{0};
  std::stop_source abort_;
  std::jthread thread_;  // last: it ends before the members its worker uses
};

}  // namespace velk
