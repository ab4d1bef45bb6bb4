// velk [FILE]: the desktop program.
#include <QApplication>

#include "shell/velk_app.h"
#include "velk/version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velk"));
  QApplication::setApplicationVersion(QString::fromLatin1(velk::kVersionString));
  return velk::RunVelk(QApplication::arguments());
}
