// One running instance per user: a local socket server named with the user id. A second
// start connects to it, which asks the first to show its window, and ends.
#pragma once

#include <QString>

namespace velk {

// The server's path: in XDG_RUNTIME_DIR when there is one, else in the temporary folder.
QString InstanceServerName();

// Returns false when another instance runs: it has been asked to raise and activate its
// window. Otherwise this process is the instance from now on, and a later start's request
// raises and activates the main window. A socket left by a crashed instance is replaced.
bool ClaimSingleInstance();

// Closes the server, so that the name is free again.
void ReleaseSingleInstance();

}  // namespace velk
