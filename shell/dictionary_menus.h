// The Dictionaries menu and Recent dictionaries: items the program fills from files, each
// holding its path.
#pragma once

#include <QList>
#include <QMenu>
#include <QString>
#include <functional>

#include "shell/bundled_files.h"

namespace velk {

using OpenPath = std::function<void(const QString& path)>;

// One item per dictionary, each with an access key of its own, checkable in an exclusive
// group; choosing one calls open with its path.
void FillDictionariesMenu(QMenu* menu, const QList<BundledDictionary>& dictionaries,
                          const OpenPath& open);

// Checks the item of path (the same file by any name), and unchecks the others.
void MarkCurrentDictionary(QMenu* menu, const QString& path);

// The paths, newest first, numbered &1 to &9; choosing one calls open with it.
void FillRecentMenu(QMenu* menu, const QStringList& paths, const OpenPath& open);

}  // namespace velk
