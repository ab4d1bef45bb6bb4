// The order of start-up and shutdown.
#include "shell/velk_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

// Q_INIT_RESOURCE must be called outside a namespace; the resources sit in a static library.
static void InitVelkResources() { Q_INIT_RESOURCE(velk); }

namespace velk {

std::unique_ptr<VelkApp> VelkApp::Start(const QString& file) {
  // A relative name means the folder this start was given it in, not the first instance's.
  const QString absolute = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
  std::unique_ptr<VelkApp> app(new VelkApp);
  if (!app->instance_.Claim(absolute)) return nullptr;
  InitVelkResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("velk"));  // the icon of velk.desktop
  app->window_ = std::make_unique<MainWindow>(Settings::Load());
  MainWindow* window = app->window_.get();
  QObject::connect(&app->instance_, &SingleInstance::requested, window, &MainWindow::Raise);
  window->show();
  window->LoadRememberedDictionary();
  if (!absolute.isEmpty()) window->OpenDictionary(absolute);
  return app;
}

VelkApp::~VelkApp() {
  if (!window_) return;
  const Settings settings = window_->SettingsToSave();
  window_.reset();
  settings.Save();
}

int RunVelk(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Checks words, finds close spellings and matches patterns in a dictionary."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A dictionary to open instead of the last one."),
                               QStringLiteral("[FILE]"));
  parser.process(arguments);  // --help, and unknown options, end the program here
  if (parser.positionalArguments().size() > 1) {
    std::fputs("velk: one dictionary at most\nTry 'velk --help' for more information.\n", stderr);
    return 2;
  }
  const QString file = parser.positionalArguments().value(0);
  const std::unique_ptr<VelkApp> app = VelkApp::Start(file);
  if (!app) return 0;
  return QApplication::exec();
}

}  // namespace velk
