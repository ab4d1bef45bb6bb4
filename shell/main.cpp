// velk [FILE]: the desktop program.
#include <QApplication>

#include "shell/velk_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velk"));
  QApplication::setApplicationVersion(QStringLiteral("1.2"));
  return velk::RunVelk(QApplication::arguments());
}
