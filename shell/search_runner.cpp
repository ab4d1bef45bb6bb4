#include "shell/search_runner.h"

#include <new>
#include <string_view>
#include <system_error>

namespace velk {

namespace {

// Hands the words to the list and keeps the count and the bytes of its entries, ending the
// search at either ceiling.
class BoundedSink final : public ResultSink {
 public:
  BoundedSink(SuggestionList& list, std::size_t maxBytes, std::atomic<int>& found)
      : list_(list), maxBytes_(maxBytes), found_(found) {}

  bool AddSuggestion(std::string_view word, int distance) override {
    const int before = list_.number_suggestions();
    if (!list_.AddSuggestion(word, distance)) return false;
    if (list_.number_suggestions() == before) return true;  // a word found again
    found_.store(list_.number_suggestions(), std::memory_order_relaxed);
    bytes_ += word.size();
    return bytes_ <= maxBytes_;
  }

  bool full() const { return list_.full() || bytes_ > maxBytes_; }

 private:
  SuggestionList& list_;
  std::size_t maxBytes_;
  std::atomic<int>& found_;
  std::size_t bytes_ = 0;
};

}  // namespace

SearchRunner::SearchRunner(QObject* parent)
    : QObject(parent),
      ordering_([](const SuggestionList& list) { return list.OrderSuggestions(); }) {}

SearchRunner::~SearchRunner() {
  abort_.request_stop();
  thread_.request_stop();
}

bool SearchRunner::start(SearchKind kind, const Dictionary& dictionary, ListCeilingCache& ceilings,
                         std::string query, CaseMode mode, QString* reason) {
  found_ = 0;
  abort_ = std::stop_source();
  try {
    thread_ = std::jthread([this, kind, &dictionary, &ceilings, query = std::move(query), mode,
                            abort = abort_.get_token()](std::stop_token shutdown) {
      runWorker(shutdown, abort, kind, dictionary, ceilings, query, mode);
    });
  } catch (const std::system_error& error) {
    *reason = QString::fromLocal8Bit(error.what());
    return false;
  } catch (const std::bad_alloc&) {
    *reason = tr("out of memory");
    return false;
  }
  return true;
}

void SearchRunner::abort() { abort_.request_stop(); }

void SearchRunner::setFixedCeiling(std::size_t maxEntries, std::size_t maxBytes) {
  fixedEntries_ = maxEntries;
  fixedBytes_ = maxBytes;
}

void SearchRunner::runWorker(std::stop_token shutdown, std::stop_token abort, SearchKind kind,
                             const Dictionary& dictionary, ListCeilingCache& ceilings,
                             const std::string& query, CaseMode mode) {
  std::shared_ptr<SearchOutcome> outcome;
  try {
    ListCeiling ceiling = ceilings.get(dictionary);
    if (ceiling.reason != ListCeiling::Reason::kWordCount) {
      ceiling.maxEntries = fixedEntries_;
      ceiling.maxBytes = fixedBytes_;
    }
    outcome = std::make_shared<SearchOutcome>(kind, dictionary.codePage(), ceiling);
  } catch (const std::bad_alloc&) {
    outcome.reset();
  }
  if (outcome) search(abort, *outcome, dictionary, query, mode);
  if (shutdown.stop_requested()) return;  // nobody is left to list it
  if (outcome) order(*outcome);
  QMetaObject::invokeMethod(
      this,
      [this, outcome] {
        thread_.join();  // it has nothing left to do but return
        emit workerFinished(outcome);
      },
      Qt::QueuedConnection);
}

void SearchRunner::search(std::stop_token abort, SearchOutcome& outcome,
                          const Dictionary& dictionary, const std::string& query, CaseMode mode) {
  BoundedSink sink(outcome.list, outcome.ceiling.maxBytes, found_);
  try {
    if (outcome.kind == SearchKind::kCloseSpellings) {
      FindCloseSpellings(dictionary, query, mode, sink, abort);
    } else {
      MatchPattern(dictionary, query, mode, sink, abort);
    }
  } catch (const std::bad_alloc&) {
    outcome.outOfMemory = true;
  }
  outcome.ceilingReached = sink.full();
  outcome.aborted = abort.stop_requested() && !outcome.ceilingReached && !outcome.outOfMemory;
}

void SearchRunner::order(SearchOutcome& outcome) const {
  outcome.found = outcome.list.number_suggestions();
  // Ordering and packing millions of entries takes a while: here, not on the user-interface
  // thread. The list goes once its words are packed.
  try {
    const OrderedSuggestions ordered = ordering_(outcome.list);
    outcome.rows = ResultRows(ordered.entries);
    outcome.counted = ordered.number_suggestions;
  } catch (const std::bad_alloc&) {
    outcome.rows = {};
    outcome.orderingFailed = true;
  }
  outcome.list.ClearSuggestions();
}

}  // namespace velk
