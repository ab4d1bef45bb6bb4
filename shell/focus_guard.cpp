#include "shell/focus_guard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace velk {

namespace {

// Long enough for a FocusIn already on its way to arrive first.
constexpr int kCheckDelayMilliseconds = 250;

#if QT_CONFIG(xcb)
bool XFocusIsOn(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  if (!reply) return false;
  const bool on = reply->focus == window;
  std::free(reply);
  return on;
}

// Sends window a FocusIn of its own, which Qt takes as it takes the server's.
void SendFocusIn(xcb_connection_t* connection, xcb_window_t window) {
  alignas(4) char event[32] = {};  // every event sent is 32 bytes long
  auto* focusIn = reinterpret_cast<xcb_focus_in_event_t*>(event);
  focusIn->response_type = XCB_FOCUS_IN;
  focusIn->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
  focusIn->event = window;
  focusIn->mode = XCB_NOTIFY_MODE_NORMAL;
  xcb_send_event(connection, false, window, XCB_EVENT_MASK_FOCUS_CHANGE, event);
  xcb_flush(connection);
}
#endif

}  // namespace

FocusGuard::FocusGuard(QWidget* window) : QObject(window), window_(window) {
  check_.setSingleShot(true);
  check_.setInterval(kCheckDelayMilliseconds);
  connect(&check_, &QTimer::timeout, this, &FocusGuard::reclaim);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    if (!focus) check_.start();
  });
}

bool FocusGuard::reclaim() {
  if (QGuiApplication::focusWindow() || !window_->isVisible() || window_->isMinimized() ||
      QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
    return false;
  }
#if QT_CONFIG(xcb)
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    const auto window = static_cast<xcb_window_t>(window_->winId());
    if (XFocusIsOn(x11->connection(), window)) {
      SendFocusIn(x11->connection(), window);
      return true;
    }
  }
#endif
  return false;
}

}  // namespace velk
