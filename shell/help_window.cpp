#include "shell/help_window.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velk {

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Velk Help"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(620, 640);
}

void HelpWindow::ShowFile(const QString& file) {
  if (QFileInfo(file).isReadable()) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    browser_->setPlainText(QStringLiteral("The help file %1 cannot be read: it is missing or "
                                          "not readable. Reinstalling Velk puts it back.")
                               .arg(file));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace velk
