// A folder that only this user can reach, for the single instance's socket and lock: in a
// shared folder such as /tmp another user could put either there first.
#pragma once

#include <QString>

namespace velk {

// True when path is a folder (not a link) owned by this user that no other user can read,
// write or enter; else false with the reason in *problem.
bool IsPrivateFolder(const QString& path, QString* problem);

// XDG_RUNTIME_DIR when it is a private folder, else TMPDIR/velk-UID (/tmp/velk-UID), made
// with mode 0700 when missing. Empty when neither is private; *problems then holds the
// reasons, one per line (also when the first was refused but the second serves).
QString PrivateRuntimeFolder(QString* problems);

}  // namespace velk
