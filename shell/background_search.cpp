#include "shell/background_search.h"

#include <new>
#include <system_error>
#include <thread>

#include "engine/close_spellings.h"
#include "engine/pattern_search.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"
#include "shell/busy_dialog.h"
#include "shell/command_bar.h"
#include "shell/commands.h"
#include "shell/error_box.h"
#include "shell/search_form.h"
#include "shell/show_suggestions.h"

namespace velk {

std::atomic<bool> workerFinished{false};

namespace {

// Set by a worker whose search ran out of memory; the list it leaves is whole but partial.
std::atomic<bool> workerOutOfMemory{false};

// Runs the search, then tells the user-interface thread it is done, whatever happened.
void RunWorker(void (*search)(const char*), const char* query) {
  try {
    search(query);
  } catch (const std::bad_alloc&) {
    workerOutOfMemory = true;
  }
  workerFinished = true;
  CloseBusyDialog();
}

void RunBackgroundSearch(void (*threadProcedure)(const char*)) {
  if (!DictionaryFileUnchanged()) return;
  EnableCommands(false);
  ReadWord();
  resultsBox->clear();
  workerFinished = false;
  workerOutOfMemory = false;
  stopRequested = false;
  std::thread worker;
  try {
    worker = std::thread(threadProcedure, queryBuffer.c_str());
  } catch (const std::system_error& error) {
    ShowError(QStringLiteral("Unable to start the search."), QString::fromLocal8Bit(error.what()));
    EnableCommands(true);
    return;
  }
  RunBusyDialog(workerFinished);
  if (!workerFinished) stopRequested = true;
  worker.join();
  DropLateBusyDialogClose();
  ShowSuggestions();
  ClearSuggestions();
  SelectFirstResultLine();
  if (workerOutOfMemory) {
    ShowError(QStringLiteral("Out of memory: only the results found until then are listed."),
              QString());
  }
  EnableCommands(true);
}

}  // namespace

void RunCloseSpellings() { RunBackgroundSearch(CloseSpellingsThread); }

void RunMatchPattern() { RunBackgroundSearch(MatchPatternThread); }

void CloseSpellingsThread(const char* query) { RunWorker(FindCloseSpellings, query); }

void MatchPatternThread(const char* query) { RunWorker(MatchPattern, query); }

}  // namespace velk
