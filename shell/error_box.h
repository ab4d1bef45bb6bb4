// The two kinds of message box: a failure the user must know of, and an internal fault.
#pragma once

#include <QString>

class QWidget;

namespace velk {

// "Error", owned by owner (the main window); detail (the file and the reason) goes below
// text.
void ShowError(QWidget* owner, const QString& text, const QString& detail);

// "Error - Please report", with no owner window. The program goes on when it is dismissed.
void ReportInternalError(const QString& text);

}  // namespace velk
