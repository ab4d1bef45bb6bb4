// Runs an action that opens modal dialogs and hands each dialog to the test, with a guard
// that ends any dialog left up, so that a fault fails the test instead of hanging it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace velk::test {

// A modal dialog the test expects, and what it does with it.
struct ModalStep {
  const char* kind;  // a class it inherits ("QFileDialog", "QMessageBox") or its object name
  std::function<void(QWidget*)> act;  // ends the dialog, at once or after waiting
};

// Runs trigger, which returns once its dialogs are done. Each modal dialog (and the busy
// dialog, which is not modal) that comes up
// goes to the next step, which must be of its kind; the busy dialog needs no step when it
// is to close by itself. Returns what went wrong, or an empty string: a dialog that no step
// expected, a step whose dialog never came, a dialog still up after guardSeconds (each is
// closed, so the test goes on).
QString RunWithModals(const std::function<void()>& trigger, std::vector<ModalStep> steps = {},
                      int guardSeconds = 60);

}  // namespace velk::test
