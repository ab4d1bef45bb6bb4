/*
 * Shows a local file in a text browser inside a reusable dialog. showFile loads the page, or a
 * message in its place, then shows the window and, on opening, has fitToPage adapt the size.
 */
#include "shell/help_window.h"

#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velk {

namespace {

constexpr QSize kDefaultSize(620, 640);

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Velk Help"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(kDefaultSize);
}

void HelpWindow::showFile(const QString& file) {
  if (QFileInfo(file).isReadable()) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    browser_->setPlainText(QStringLiteral("The help file %1 cannot be read: it is missing or "
                                          "not readable. Reinstalling Velk puts it back.")
                               .arg(file));
  }
  // Must be read before show, which would make it false each time; a window already open keeps its
  // size.
  const bool opening = !isVisible();
  show();
  if (opening) fitToPage();
  raise();
  activateWindow();
}

void HelpWindow::fitToPage() {
  // The page is laid out at the browser's width; a line that cannot wrap sticks out beyond it.
  const QTextDocument* page = browser_->document();
  // A page 700 wide laid out at 600 asks for 100 more pixels; a result below 0 counts as none.
  const int overflow = static_cast<int>(std::ceil(page->size().width() - page->textWidth()));
  const QRect room = screen()->availableGeometry();
  // resize sets the size without the title bar and borders, so these come off the screen's room.
  const QSize frame = frameGeometry().size() - size();
  resize(std::min(width() + std::max(overflow, 0), room.width() - frame.width()),
         std::min(height(), room.height() - frame.height()));
}

}  // namespace velk
