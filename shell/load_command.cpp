#include "shell/load_command.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <string>

#include "engine/dictionary.h"
#include "shell/bundled_files.h"
#include "shell/error_box.h"
#include "shell/main_window.h"
#include "shell/search_form.h"
#include "shell/settings.h"

namespace velk {

namespace {

// The current dictionary (its folder, with it selected), else the bundled folder.
QString StartingPoint() {
  const QFileInfo current(dictionaryPath);
  if (current.isFile()) return current.absoluteFilePath();
  if (!dictionaryPath.isEmpty() && current.absoluteDir().exists()) return current.absolutePath();
  return BundledFolder();
}

}  // namespace

void LoadDictionaryCommand() {
  // "*", not "*.*": here "*.*" would hide every file without a dot in its name.
  const QString chosen =
      QFileDialog::getOpenFileName(mainWindow, QStringLiteral("Load dictionary"), StartingPoint(),
                                   QStringLiteral("Dictionaries (*.bin);;All Documents (*)"));
  if (chosen.isEmpty()) return;
  const QByteArray path = QFile::encodeName(chosen);
  if (!ValidateDictionaryFile(path.constData())) {
    ShowError(QStringLiteral("Unable to load this file as a valid dictionary. Current "
                             "dictionary remains unchanged."),
              chosen);
    return;
  }
  UnloadDictionary();
  dictionaryPath = chosen;
  std::string reason;
  if (!LoadDictionary(path.constData(), &reason)) {
    dictionaryPath.clear();
    ShowError(QStringLiteral("Unable to load the dictionary."),
              chosen + QStringLiteral(": ") + QString::fromStdString(reason));
  }
  dictionaryLabel->setText(dictionaryPath);
}

}  // namespace velk
