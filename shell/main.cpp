// velk [FILE]: the desktop program.
#include <QApplication>

#include "shell/command_line.h"
#include "shell/velk_app.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> answered = velk::AnswerWithoutDisplay(argc, argv)) {
    return *answered;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velk"));
  return velk::RunVelk(QApplication::arguments());
}
