#include "shell/file_chooser.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "shell/window_placement.h"

namespace velk {

namespace {

// Room for the name, size, type and date columns side by side.
constexpr QSize kWantedSize(800, 480);

// On a screen narrower than Qt's dialog needs, its list of places goes first: the folder's
// files and the Open and Cancel buttons stay.
void FitDialog(QFileDialog& dialog) {
  FitOnScreen(dialog, kWantedSize);
  if (dialog.minimumSizeHint().width() <= dialog.width()) return;
  if (QWidget* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"))) places->hide();
}

}  // namespace

QString ChooseFile(QWidget* owner, const QString& title, const QString& start,
                   const QString& filters) {
  QFileDialog dialog(owner, title, start, filters);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  FitDialog(dialog);
  if (auto* details = dialog.findChild<QTreeView*>()) {
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    details->header()->setStretchLastSection(false);
    for (int column = 1; column < details->header()->count(); ++column) {
      details->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The name box's file comes after the list's selection, which the dialog may still make
  // from start once the folder has loaded: what the user typed or clicked is the last.
  return dialog.selectedFiles().back();
}

}  // namespace velk
