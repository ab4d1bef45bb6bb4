#include "shell/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "shell/window_placement.h"

namespace velk {

namespace {

constexpr QSize kDefaultSize(620, 640);

// What is wrong with file as a help page, or empty when it opens.
QString WhyNoPage(const QString& file) {
  const QFileInfo info(file);
  if (!info.exists()) {
    return HelpWindow::tr("there is no such file. Reinstalling Velk puts it back.");
  }
  if (info.isDir()) return HelpWindow::tr("it is a folder, not a file.");
  // Opening a FIFO or a device would wait for a writer.
  if (!info.isFile()) return HelpWindow::tr("it is not a regular file.");
  QFile page(file);
  if (!page.open(QIODevice::ReadOnly)) {
    return HelpWindow::tr("it cannot be opened (%1).").arg(page.errorString());
  }
  return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(tr("Velk Help"));
  browser_->setOpenExternalLinks(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(kDefaultSize);
}

void HelpWindow::showFile(const QString& file) {
  const QString problem = WhyNoPage(file);
  if (problem.isEmpty()) {
    browser_->setSource(QUrl::fromLocalFile(file));
  } else {
    browser_->setPlainText(tr("The help file %1 cannot be shown: %2").arg(file, problem));
  }
  // Fitted before it is shown, so that the window manager places it at its final size.
  if (!isVisible()) {
    ensurePolished();
    layout()->activate();
    fitToPage();
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::fitToPage() {
  // The page is laid out at the browser's width; a line that cannot wrap sticks out beyond it.
  // Before the window is shown the browser has not laid it out yet.
  QTextDocument* page = browser_->document();
  page->setTextWidth(browser_->viewport()->width());
  const int overflow = static_cast<int>(std::ceil(page->size().width() - page->textWidth()));
  FitOnScreen(*this, QSize(width() + std::max(overflow, 0), height()));
}

}  // namespace velk
