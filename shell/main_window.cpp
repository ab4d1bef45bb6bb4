// The main window and its default size.
#include "shell/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QToolBar>
#include <algorithm>

#include "shell/command_bar.h"
#include "shell/commands.h"
#include "shell/input_panel.h"
#include "shell/search_form.h"

namespace velk {

QMainWindow* mainWindow = nullptr;

namespace {

// The form's size on the original screen, under the tool bar, in logical pixels.
constexpr int kFormWidth = 240;
constexpr int kFormHeight = 300;

}  // namespace

void CreateMainWindow() {
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velk.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("velk"));  // the icon of velk.desktop
  mainWindow = new QMainWindow;
  mainWindow->setWindowTitle(QStringLiteral("Velk 1.2"));
  mainWindow->setCentralWidget(CreateSearchForm(mainWindow));
  mainWindow->addToolBar(CreateCommandBar(mainWindow));
  QObject::connect(wordBox, &QLineEdit::returnPressed, CheckExistence);
  FollowWordBoxFocus();
  // Wide enough for the whole tool bar, so no button hides behind an overflow arrow.
  const int width = std::max(kFormWidth, commandBar->sizeHint().width());
  mainWindow->resize(width, kFormHeight + commandBar->sizeHint().height());
  mainWindow->show();
  wordBox->setFocus();
}

void DestroyMainWindow() {
  delete mainWindow;
  mainWindow = nullptr;
}

void RaiseMainWindow() {
  if (!mainWindow) return;
  mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
  mainWindow->show();
  mainWindow->raise();
  mainWindow->activateWindow();
}

}  // namespace velk
