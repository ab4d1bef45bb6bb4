// velk: the desktop program. The command line is not used beyond Qt's own options.
#include <QApplication>

#include "shell/velk_app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return velk::RunVelk();
}
