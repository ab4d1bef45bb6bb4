// The dialog that asks for a file to open.
#pragma once

#include <QString>

class QWidget;

namespace velk {

// Asks for an existing file, starting at start (a folder, or a file to select), with filters
// as QFileDialog takes them. Qt's own dialog opens wide enough for its columns and no larger
// than the screen. Returns the chosen path, or empty when cancelled.
QString ChooseFile(QWidget* owner, const QString& title, const QString& start,
                   const QString& filters);

}  // namespace velk
