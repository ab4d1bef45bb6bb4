// The search form: the "Dictionary", "Word" and "Results" groups, top to bottom, and under
// the results a note for what the user must know about them.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "shell/path_label.h"
#include "shell/results_box.h"

namespace velk {

class SearchForm : public QWidget {
 public:
  explicit SearchForm(QWidget* parent);

  PathLabel* dictionaryLabel() const { return dictionaryLabel_; }
  QLineEdit* wordBox() const { return wordBox_; }
  ResultsBox* resultsBox() const { return resultsBox_; }
  QGroupBox* resultsGroup() const { return resultsGroup_; }
  QLabel* note() const { return note_; }

  // The note under the results; hidden when text is empty.
  void SetNote(const QString& text);

 private:
  PathLabel* dictionaryLabel_;  // the dictionary's path, or why there is none
  QLineEdit* wordBox_;          // the word or pattern
  ResultsBox* resultsBox_;      // the results, one per line; editable, takes no Tab
  QGroupBox* resultsGroup_;     // its title is the results heading
  QLabel* note_;                // why the results may be fewer or wrong
};

}  // namespace velk
