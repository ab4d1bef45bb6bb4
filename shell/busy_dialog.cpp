#include "shell/busy_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/busy_frames.h"
#include "shell/main_window.h"

namespace velk {

namespace {

constexpr int kFrameMilliseconds = 70;
constexpr int kMinimumWidth = 200;

// The dialog, made at the first search and kept until shutdown, so that a close request
// posted by a worker never meets a deleted object.
QDialog* busyDialog = nullptr;
QLabel* busyAnimation = nullptr;  // shows the current frame
QTimer* busyTimer = nullptr;      // advances the frames while the dialog is up
int busyFrameIndex = 0;           // the frame the next tick shows
// The dialog while it can receive a close request, else null. Read by the worker.
std::atomic<QDialog*> openBusyDialog{nullptr};

void ShowNextFrame() {
  busyAnimation->setPixmap(BusyFrame(busyFrameIndex));
  busyFrameIndex = (busyFrameIndex + 1) % kBusyFrameCount;
}

void CreateBusyDialog() {
  busyDialog = new QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  busyDialog->setObjectName(QStringLiteral("busyDialog"));
  busyDialog->setWindowTitle(QStringLiteral("Working..."));
  busyAnimation = new QLabel(busyDialog);
  busyAnimation->setObjectName(QStringLiteral("busyAnimation"));
  busyAnimation->setFixedSize(kBusyFrameSize);
  auto* abort = new QPushButton(QStringLiteral("Abort"), busyDialog);
  abort->setObjectName(QStringLiteral("abortButton"));
  abort->setDefault(true);
  QObject::connect(abort, &QPushButton::clicked, busyDialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(busyDialog);
  layout->addWidget(busyAnimation, 0, Qt::AlignHCenter);
  layout->addWidget(abort, 0, Qt::AlignHCenter);
  // Wide enough for the caption "Working..." in the window manager's title bar.
  const QSize size = busyDialog->sizeHint();
  busyDialog->setFixedSize(std::max(size.width(), kMinimumWidth), size.height());
  busyTimer = new QTimer(busyDialog);
  busyTimer->setInterval(kFrameMilliseconds);
  QObject::connect(busyTimer, &QTimer::timeout, ShowNextFrame);
}

}  // namespace

void RunBusyDialog(const std::atomic<bool>& workerFinished) {
  if (!busyDialog) CreateBusyDialog();
  busyFrameIndex = 0;
  ShowNextFrame();
  busyTimer->start();
  // Open before reading workerFinished; the worker sets it before reading openBusyDialog.
  // So at least one side sends the close.
  openBusyDialog = busyDialog;
  if (workerFinished) CloseBusyDialog();
  busyDialog->exec();
  openBusyDialog = nullptr;
  busyTimer->stop();
}

void CloseBusyDialog() {
  if (QDialog* dialog = openBusyDialog.load()) {
    QMetaObject::invokeMethod(
        dialog, [dialog] { dialog->done(QDialog::Accepted); }, Qt::QueuedConnection);
  }
}

void DropLateBusyDialogClose() {
  if (busyDialog) QCoreApplication::removePostedEvents(busyDialog, QEvent::MetaCall);
}

void ReleaseBusyIndicator() {
  CloseBusyDialog();
  delete busyDialog;
  busyDialog = nullptr;
  ReleaseBusyFrames();
}

}  // namespace velk
