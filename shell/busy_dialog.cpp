#include "shell/busy_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace velk {

namespace {

constexpr int kFrameMilliseconds = 70;
// Most searches end within this time: their dialog is never mapped, so it never flashes and
// never takes the focus from the window (a window manager can lose track of a dialog shown
// and hidden within a few milliseconds, and leave the program without a focused window).
constexpr int kShowDelayMilliseconds = 250;
constexpr int kMinimumWidth = 200;

QString FoundText(int found) { return BusyDialog::tr("Words found: %L1").arg(found); }

}  // namespace

// The hints of a fixed dialog: a title and a close box, which aborts as Abort does, and no
// minimise or maximise button, since the dialog holds the whole program while it is up. (With
// the title alone Qt names no decorations, and window managers draw all their buttons.)
BusyDialog::BusyDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      frames_(qApp->devicePixelRatio(), palette()),
      animation_(new QLabel(this)),
      count_(new QLabel(this)),
      timer_(new QTimer(this)),
      showTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("busyDialog"));
  setWindowTitle(tr("Working..."));
  // Not modal: the commands are locked while a search runs, and a modal dialog would keep
  // the window manager's close button and Quit from reaching the window.
  setWindowModality(Qt::NonModal);
  animation_->setObjectName(QStringLiteral("busyAnimation"));
  animation_->setFixedSize(kBusyFrameSize);
  count_->setObjectName(QStringLiteral("busyCount"));
  count_->setAlignment(Qt::AlignCenter);
  auto* abort = new QPushButton(tr("Abort"), this);
  abort->setObjectName(QStringLiteral("abortButton"));
  abort->setDefault(true);
  connect(abort, &QPushButton::clicked, this, &BusyDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(animation_, 0, Qt::AlignHCenter);
  layout->addWidget(count_);
  layout->addWidget(abort, 0, Qt::AlignHCenter);
  // Wide enough for the caption "Working..." in the window manager's title bar and for the
  // largest count a search can reach, so that the dialog never changes size.
  count_->setText(FoundText(999'999'999));
  const QSize size = sizeHint();
  setFixedSize(std::max(size.width(), kMinimumWidth), size.height());
  showTimer_->setSingleShot(true);
  showTimer_->setInterval(kShowDelayMilliseconds);
  connect(showTimer_, &QTimer::timeout, this, &QWidget::show);
  timer_->setInterval(kFrameMilliseconds);
  connect(timer_, &QTimer::timeout, this, &BusyDialog::showNextFrame);
  // Queued: the native window may go, and Qt still uses it after announcing the change.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &BusyDialog::passFocusOn,
          Qt::QueuedConnection);
}

void BusyDialog::start(const std::atomic<int>& found) {
  found_ = &found;
  frameIndex_ = 0;
  showNextFrame();
  timer_->start();
  showTimer_->start();
}

void BusyDialog::finish() {
  showTimer_->stop();
  timer_->stop();
  hide();
  found_ = nullptr;
  // Not every platform moves the focus on when its window goes (offscreen does not).
  passFocusOn();
}

void BusyDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::PaletteChange)
    frames_ = BusyFrames(qApp->devicePixelRatio(), palette());
}

void BusyDialog::reject() {
  finish();
  emit abortRequested();
}

void BusyDialog::passFocusOn() {
  const QWindow* focused = QGuiApplication::focusWindow();
  if (!focused || focused != windowHandle() || isVisible() || !parentWidget()) return;
  // The window system may think the owner has the focus already and say nothing more, so the
  // native window that holds the stale focus goes (the next Start makes a new one).
  destroy();
  parentWidget()->activateWindow();
}

void BusyDialog::showNextFrame() {
  animation_->setPixmap(frames_.frame(frameIndex_));
  frameIndex_ = (frameIndex_ + 1) % kBusyFrameCount;
  if (found_) count_->setText(FoundText(found_->load(std::memory_order_relaxed)));
}

}  // namespace velk
