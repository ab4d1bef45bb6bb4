#include "shell/background_search.h"

#include <system_error>
#include <thread>

#include "engine/close_spellings.h"
#include "engine/pattern_search.h"
#include "engine/stop_request.h"
#include "engine/suggestion_list.h"
#include "shell/busy_dialog.h"
#include "shell/command_bar.h"
#include "shell/error_box.h"
#include "shell/search_form.h"
#include "shell/show_suggestions.h"

namespace velk {

std::atomic<bool> workerFinished{false};

namespace {

void RunBackgroundSearch(void (*threadProcedure)(const char*)) {
  EnableCommands(false);
  ReadWord();
  resultsBox->clear();
  workerFinished = false;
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
  EnableCommands(true);
}

}  // namespace

void RunCloseSpellings() { RunBackgroundSearch(CloseSpellingsThread); }

void RunMatchPattern() { RunBackgroundSearch(MatchPatternThread); }

void CloseSpellingsThread(const char* query) {
  FindCloseSpellings(query);
  workerFinished = true;
  CloseBusyDialog();
}

void MatchPatternThread(const char* query) {
  MatchPattern(query);
  workerFinished = true;
  CloseBusyDialog();
}

}  // namespace velk
