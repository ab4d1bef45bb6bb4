// "Close spellings" and "Match pattern": the search runs on a worker thread while the
// user-interface thread sits in the busy dialog; then the results are listed.
#pragma once

#include <atomic>

namespace velk {

// Set by the worker when its search is done; cleared before each worker starts.
extern std::atomic<bool> workerFinished;

// The run sequence: lock the commands, read the word, empty the results box, run the worker
// behind the busy dialog (Abort stops the search), list what was found, select the first
// line, unlock. Returns only after the worker has ended.
void RunCloseSpellings();
void RunMatchPattern();

// The worker threads: run the search on query, set workerFinished, close the busy dialog.
void CloseSpellingsThread(const char* query);
void MatchPatternThread(const char* query);

}  // namespace velk
