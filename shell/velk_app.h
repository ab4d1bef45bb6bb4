// The desktop program from start-up to shutdown: the single instance, the settings and the
// main window, in their fixed order.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "shell/translations.h"

namespace velk {

class VelkApp {
 public:
  // Start-up up to the event loop: hands over to a running instance (with file, when one
  // is given), or reads the settings, creates and shows the window, loads the remembered
  // dictionary, then file. REQUIRES: a QApplication. Returns null when another instance
  // took over (nothing else happened: no settings read, no window).
  static std::unique_ptr<VelkApp> start(const QString& file = QString());

  // Shutdown: the settings are saved, the window goes (a running search is stopped first),
  // the instance server closes.
  ~VelkApp();

  MainWindow& window() { return *window_; }

 private:
  VelkApp() = default;

  SingleInstance instance_;
  std::unique_ptr<Translations> translations_;  // before the window, which uses them
  std::unique_ptr<MainWindow> window_;
};

// velk [FILE]: Start, the event loop, shutdown. Returns the exit code: 0, or 2 for a bad
// command line. REQUIRES: a QApplication.
int RunVelk(const QStringList& arguments);

}  // namespace velk
