#include "tests/shell/modal_script.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>

namespace velk::test {

namespace {

constexpr char kBusyDialog[] = "busyDialog";

bool IsOfKind(const QWidget* dialog, const char* kind) {
  return dialog->inherits(kind) || dialog->objectName() == QLatin1String(kind);
}

// The busy dialog is not modal: it is found by its name while it is up.
QWidget* ShownBusyDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == QLatin1String(kBusyDialog)) return widget;
  }
  return nullptr;
}

void Close(QWidget* dialog) {
  if (auto* modal = qobject_cast<QDialog*>(dialog)) {
    modal->reject();
  } else {
    dialog->close();
  }
}

}  // namespace

QString RunWithModals(const std::function<void()>& trigger, std::vector<ModalStep> steps,
                      int guardSeconds) {
  std::deque<ModalStep> pending(steps.begin(), steps.end());
  QString failure;
  QPointer<QWidget> lastSeen;
  bool acting = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) modal = ShownBusyDialog();
    if (!modal || acting) return;
    if (clock.elapsed() > qint64{guardSeconds} * 1000) {
      failure +=
          QStringLiteral("'%1' still up after %2 s; ").arg(modal->windowTitle()).arg(guardSeconds);
      Close(modal);
      return;
    }
    if (modal == lastSeen) return;
    lastSeen = modal;
    if (!pending.empty() && IsOfKind(modal, pending.front().kind)) {
      const ModalStep step = pending.front();
      pending.pop_front();
      acting = true;
      step.act(modal);
      acting = false;
    } else if (!IsOfKind(modal, kBusyDialog)) {
      failure += QStringLiteral("unexpected dialog '%1' (%2); ")
                     .arg(modal->windowTitle(), QLatin1String(modal->metaObject()->className()));
      Close(modal);
    }
  });
  poll.start();
  trigger();
  poll.stop();
  for (const ModalStep& step : pending) {
    failure += QStringLiteral("no %1 came up; ").arg(QLatin1String(step.kind));
  }
  return failure;
}

}  // namespace velk::test
