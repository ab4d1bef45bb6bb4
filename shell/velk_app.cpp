// The order of start-up and shutdown.
#include "shell/velk_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

// Q_INIT_RESOURCE must be called outside a namespace; the resources sit in a static library.
static void InitVelkResources() {
  Q_INIT_RESOURCE(velk);
#ifdef VELK_TRANSLATIONS
  Q_INIT_RESOURCE(velk_translations);
#endif
}

namespace velk {

std::unique_ptr<VelkApp> VelkApp::start(const QString& file) {
  // A relative name means the folder this start was given it in, not the first instance's.
  const QString absolute = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
  std::unique_ptr<VelkApp> app(new VelkApp);
  // First, so that what the single-instance check says on standard error is in the user's
  // language too.
  InitVelkResources();
  app->translations_ = std::make_unique<Translations>();
  if (!app->instance_.claim(absolute)) return nullptr;
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("velk"));  // the icon of velk.desktop
  app->window_ = std::make_unique<MainWindow>(Settings::load());
  MainWindow* window = app->window_.get();
  QObject::connect(&app->instance_, &SingleInstance::requested, window, &MainWindow::raiseWindow);
  window->show();
  window->loadRememberedDictionary();
  if (!absolute.isEmpty()) window->openDictionary(absolute);
  return app;
}

VelkApp::~VelkApp() {
  if (!window_) return;
  // The window is going: a failure it has not said already is said here.
  const QString said = window_->statusLine()->text();
  const QString problem = window_->saveSettings();
  if (!problem.isEmpty() && !said.contains(problem)) {
    std::fprintf(stderr, "velk: %s\n", problem.toLocal8Bit().constData());
  }
}

namespace {

// A usage error on standard error, as GNU programs give one; 2, the exit code.
int UsageError(const QString& problem) {
  const QString hint =
      QCoreApplication::translate("velk::VelkApp", "Try 'velk --help' for more information.");
  std::fprintf(stderr, "velk: %s\n%s\n", problem.toLocal8Bit().constData(),
               hint.toLocal8Bit().constData());
  return 2;
}

}  // namespace

int RunVelk(const QStringList& arguments) {
  // --help and --version were answered before the application started.
  QString file;
  {
    // The command line's errors in the user's language (Qt's own among them); the window
    // installs the translations again for itself.
    InitVelkResources();
    const Translations language;
    QCommandLineParser parser;
    if (!parser.parse(arguments)) return UsageError(parser.errorText());
    if (parser.positionalArguments().size() > 1) {
      return UsageError(QCoreApplication::translate("velk::VelkApp", "one dictionary at most"));
    }
    file = parser.positionalArguments().value(0);
  }
  const std::unique_ptr<VelkApp> app = VelkApp::start(file);
  if (!app) return 0;
  return QApplication::exec();
}

}  // namespace velk
