#include "shell/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace velk {

namespace {

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text,
                  const QString& detail) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
  box.setInformativeText(detail);
  box.exec();
}

}  // namespace

void ShowError(QWidget* owner, const QString& text, const QString& detail) {
  ShowErrorBox(owner, QCoreApplication::translate("velk::ErrorBox", "Error"), text, detail);
}

void ReportInternalError(const QString& text) {
  ShowErrorBox(nullptr, QCoreApplication::translate("velk::ErrorBox", "Error - Please report"),
               text, QString());
}

}  // namespace velk
