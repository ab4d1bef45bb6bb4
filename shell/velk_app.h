// Start-up and shutdown of the desktop program, in their fixed order.
#pragma once

namespace velk {

// Start-up up to the event loop: hands over to a running instance, or reads the settings,
// creates the window, loads the remembered dictionary and draws the busy frames.
// REQUIRES: a QApplication. Returns false when another instance took over (nothing else
// happened: no settings read, no window).
bool StartVelk();

// Shutdown after the event loop: frames, suggestions, dictionary, settings; then the
// window and the instance server go. REQUIRES: StartVelk returned true.
void StopVelk();

// StartVelk, the event loop, StopVelk. Returns the exit code: 0.
int RunVelk();

}  // namespace velk
