// The two kinds of message box: a failure the user must know of, and an internal fault.
#pragma once

#include <QString>

namespace velk {

// "Error", owned by the main window; detail (the file and the reason) goes below text.
void ShowError(const QString& text, const QString& detail);

// "Error - Please report", with no owner window. The program goes on when it is dismissed.
void ReportInternalError(const QString& text);

}  // namespace velk
