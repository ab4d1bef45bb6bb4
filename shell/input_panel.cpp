#include "shell/input_panel.h"

#include <QApplication>
#include <QInputMethod>

#include "shell/search_form.h"

namespace velk {

void FollowWordBoxFocus() {
  QObject::connect(qApp, &QApplication::focusChanged, wordBox, [](QWidget* from, QWidget* to) {
    if (to == wordBox) {
      QGuiApplication::inputMethod()->show();
    } else if (from == wordBox) {
      QGuiApplication::inputMethod()->hide();
    }
  });
}

}  // namespace velk
