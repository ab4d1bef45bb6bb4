// velk [FILE]: the desktop program.
#include <QApplication>

#include "shell/command_line.h"
#include "shell/velk_app.h"
#include "velk/version.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> answered = velk::AnswerWithoutDisplay(argc, argv)) {
    return *answered;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velk"));
  QApplication::setApplicationVersion(QString::fromLatin1(velk::kVersionString));
  return velk::RunVelk(QApplication::arguments());
}
