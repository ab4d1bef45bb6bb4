// The help window: Velk.htm in a browser of the program's own, so that help works on a
// desktop without a web browser. Links to other sites go to the desktop's browser.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace velk {

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* owner);

  // Shows file, or why it cannot be read, and brings the window to the front. A window
  // that opens is widened, within its screen, until the page's widest line that cannot
  // wrap (the examples) fits without a horizontal scroll bar.
  void showFile(const QString& file);

  QTextBrowser* browser() const { return browser_; }

 private:
  void fitToPage();

  QTextBrowser* browser_;
};

}  // namespace velk
