// The order of start-up and shutdown. Each step is a call into the file that owns it.
#include "shell/velk_app.h"

#include <QApplication>
#include <QFile>

#include "engine/dictionary.h"
#include "engine/suggestion_list.h"
#include "shell/busy_dialog.h"
#include "shell/busy_frames.h"
#include "shell/main_window.h"
#include "shell/search_form.h"
#include "shell/settings.h"
#include "shell/single_instance.h"

// Q_INIT_RESOURCE must be called outside a namespace; the resources sit in a static library.
static void InitVelkResources() { Q_INIT_RESOURCE(velk); }

namespace velk {

namespace {

// A failed start-up load is silent: the label says so and the path is kept for next time.
void LoadRememberedDictionary() {
  if (LoadDictionary(QFile::encodeName(dictionaryPath).constData())) {
    dictionaryLabel->setText(dictionaryPath);
  } else {
    dictionaryLabel->setText(QStringLiteral("No loaded dictionary"));
  }
}

}  // namespace

bool StartVelk() {
  if (!ClaimSingleInstance()) return false;
  LoadSettings();
  InitVelkResources();
  CreateMainWindow();
  LoadRememberedDictionary();
  LoadBusyFrames();
  return true;
}

void StopVelk() {
  ReleaseBusyIndicator();
  ClearSuggestions();
  UnloadDictionary();
  SaveSettings();
  DestroyMainWindow();
  ReleaseSingleInstance();
}

int RunVelk() {
  if (!StartVelk()) return 0;
  const int exitCode = QApplication::exec();
  StopVelk();
  return exitCode;
}

}  // namespace velk
