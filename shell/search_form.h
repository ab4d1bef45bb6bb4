// The search form: the "Dictionary", "Word" and "Results" groups, top to bottom.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

#include "shell/path_label.h"

namespace velk {

// The form's controls, set by CreateSearchForm and owned by the form.
extern PathLabel* dictionaryLabel;  // the dictionary's path, or why there is none
extern QLineEdit* wordBox;          // the word or pattern, at most 255 characters
extern QPlainTextEdit* resultsBox;  // the results, one a line; editable, takes no Tab
extern QGroupBox* resultsGroup;     // its title is the results heading

// The word box text in code-page bytes, as the last ReadWord left it. The background
// search reads it while it runs; nothing writes it meanwhile (the word box is locked).
extern std::string queryBuffer;

// Builds the form as a child of parent and returns it.
QWidget* CreateSearchForm(QWidget* parent);

// Converts the word box text into queryBuffer. A character that the code page cannot hold
// becomes the substitute byte 0x1A, which matches nothing, so no character is dropped.
void ReadWord();

// Selects the first line of the results box, without its line break, when it is not empty.
void SelectFirstResultLine();

}  // namespace velk
