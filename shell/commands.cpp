/*
 * Runs the quick commands to completion on globals shared with the form and the search.
 * CheckExistence first confirms that the file is unchanged, then locks the commands, reads the
 * word, looks up what queryBuffer holds and unlocks.
 */
#include "shell/commands.h"

#include <QDesktopServices>
#include <QUrl>
#include <string>

#include "engine/dictionary.h"
#include "engine/word_lookup.h"
#include "shell/bundled_files.h"
#include "shell/command_bar.h"
#include "shell/error_box.h"
#include "shell/search_form.h"
#include "shell/settings.h"

namespace velk {

bool DictionaryFileUnchanged() {
  std::string reason;
  if (CheckLoadedDictionary(&reason)) return true;
  ShowError(QStringLiteral("The dictionary file has changed since it was loaded. Load it again."),
            dictionaryPath + ": " + QString::fromStdString(reason));
  return false;
}

void CheckExistence() {
  // Leaves before the lock is taken, so there is nothing to unlock.
  if (!DictionaryFileUnchanged()) return;
  EnableCommands(false);
  ReadWord();
  resultsGroup->setTitle(QStringLiteral("Results"));
  resultsBox->setPlainText(WordExists(queryBuffer.c_str())
                               ? QStringLiteral("This word exists")
                               : QStringLiteral("This word does not exist"));
  EnableCommands(true);
}

// The flag is the reverse of the button: pressed stores 0, released 1.
void SwitchCaseSensitivity(bool pressed) { caseSensitive = pressed ? 0 : 1; }

void CopyToClipboard() { resultsBox->copy(); }

void PasteFromClipboard() { wordBox->paste(); }

void OpenHelp() { QDesktopServices::openUrl(QUrl::fromLocalFile(HelpFilePath())); }

}  // namespace velk
