// The modal "Working..." dialog with its animation and its Abort button.
#pragma once

#include <atomic>

namespace velk {

// Shows the dialog until CloseBusyDialog closes it or the user aborts (Abort, Escape).
// workerFinished is read once the dialog can receive a close, so a worker that ended before
// that still closes it. The animation starts at frame 1 and advances every 70 ms.
void RunBusyDialog(const std::atomic<bool>& workerFinished);

// From any thread: closes the dialog when one is up (a queued request; safe and never lost).
void CloseBusyDialog();

// After the worker has ended: drops a close request that arrived after its dialog had ended
// (the worker finished as the user aborted), so that the next dialog does not close at once.
void DropLateBusyDialogClose();

// At shutdown: closes any busy dialog, then releases it and the frames.
void ReleaseBusyIndicator();

}  // namespace velk
