// The "Working..." dialog: the animation, how many words the search has found so far,
// and its Abort button.
#pragma once

#include <QDialog>
#include <atomic>

#include "shell/busy_frames.h"

class QLabel;
class QTimer;

namespace velk {

class BusyDialog : public QDialog {
  Q_OBJECT

 public:
  // REQUIRES: a QApplication (the frames are drawn here).
  explicit BusyDialog(QWidget* owner);

  // Shows the dialog, the animation at frame 1, and the count read from found on
  // every frame, unless finish comes first, within a quarter of a second. REQUIRES: found
  // outlives the dialog's time on screen.
  void start(const std::atomic<int>& found);

  // Hides the dialog when it is up, without a signal: the search has ended.
  void finish();

  const BusyFrames& frames() const { return frames_; }

 signals:
  // Abort, Return, Escape or the close box: the dialog is already gone when this is emitted.
  void abortRequested();

 protected:
  void reject() override;
  // The animation follows the palette.
  void changeEvent(QEvent* event) override;

 private:
  void showNextFrame();
  // A dialog hidden again before the window manager has mapped it can still be handed the
  // focus afterwards (openbox does so), and a platform may leave the focus on the dialog it
  // hides; Qt then takes the hidden dialog for the active window and every key is lost. The
  // focus is passed on to the owner, and the dialog's native window, which X11 would go on
  // sending the keys to, is let go.
  void passFocusOn();

  BusyFrames frames_;
  QLabel* animation_;
  QLabel* count_;
  QTimer* timer_;                            // advances the frames while the dialog is up
  QTimer* showTimer_;                        // shows the dialog once the search lasts
  int frameIndex_ = 0;                       // the frame the next tick shows
  const std::atomic<int>* found_ = nullptr;  // the running search's count
};

}  // namespace velk
