#include "shell/input_panel.h"

#include <QApplication>
#include <QInputMethod>
#include <QLineEdit>

namespace velk {

void FollowFocus(QLineEdit* wordBox) {
  QObject::connect(qApp, &QApplication::focusChanged, wordBox,
                   [wordBox](QWidget* from, QWidget* to) {
                     if (to == wordBox) {
                       QGuiApplication::inputMethod()->show();
                     } else if (from == wordBox) {
                       QGuiApplication::inputMethod()->hide();
                     }
                   });
}

}  // namespace velk
