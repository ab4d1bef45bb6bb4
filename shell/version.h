// The program's version, as the build's project version gives it.
#pragma once

#include <QString>

namespace velk {

inline QString VelkVersion() { return QStringLiteral(VELK_VERSION); }
// Major and minor only, for the window's title.
inline QString VelkShortVersion() { return QStringLiteral(VELK_SHORT_VERSION); }

}  // namespace velk
