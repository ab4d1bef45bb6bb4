#include "shell/commands.h"

#include <QDesktopServices>
#include <QUrl>

#include "engine/dictionary.h"
#include "engine/word_lookup.h"
#include "shell/bundled_files.h"
#include "shell/command_bar.h"
#include "shell/search_form.h"

namespace velk {

void CheckExistence() {
  EnableCommands(false);
  ReadWord();
  resultsGroup->setTitle(QStringLiteral("Results"));
  resultsBox->setPlainText(WordExists(queryBuffer.c_str())
                               ? QStringLiteral("This word exists")
                               : QStringLiteral("This word does not exist"));
  EnableCommands(true);
}

void SwitchCaseSensitivity(bool pressed) { caseSensitive = pressed ? 0 : 1; }

void CopyToClipboard() { resultsBox->copy(); }

void PasteFromClipboard() { wordBox->paste(); }

void OpenHelp() { QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFilePath())); }

}  // namespace velk
