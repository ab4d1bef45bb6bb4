// The search form: the "Dictionary", "Word" and "Results" groups, top to bottom. The
// dictionary's path and its language; the word box with its existence mark and the case
// rule in words; the results list between a line for the answer and a note for what the
// user must know about the results.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <optional>

#include "shell/path_label.h"
#include "shell/results_view.h"

namespace velk {

class SearchForm : public QWidget {
  Q_OBJECT

 public:
  explicit SearchForm(QWidget* parent);

  PathLabel* dictionaryLabel() const { return dictionaryLabel_; }
  QLabel* languageLabel() const { return languageLabel_; }
  QLineEdit* wordBox() const { return wordBox_; }
  QLabel* existenceMark() const { return existenceMark_; }
  QLabel* caseLabel() const { return caseLabel_; }
  ResultsView* resultsList() const { return resultsList_; }
  QGroupBox* resultsGroup() const { return resultsGroup_; }
  QLabel* message() const { return message_; }
  QLabel* note() const { return note_; }

  // The answer line above the results, and the note under them; each hidden when empty. The
  // answer line keeps its room when hidden, so the list never jumps.
  void setMessage(const QString& text);
  void setNote(const QString& text);
  // The mark beside the word box: whether its text is a word; none when unknown.
  void setExistence(std::optional<bool> exists);

 private:
  PathLabel* dictionaryLabel_;  // the dictionary's path, or why there is none
  QLabel* languageLabel_;       // the dictionary's language, beside its path
  QLineEdit* wordBox_;          // the word or pattern
  QLabel* existenceMark_;       // whether the word box's text is a word, as it is typed
  QLabel* caseLabel_;           // the case switch's state in words
  ResultsView* resultsList_;    // the results, one a row
  QGroupBox* resultsGroup_;     // its title is the results heading
  QLabel* message_;             // the answer of a check, or why there are no results
  QLabel* note_;                // why the results may be fewer or wrong
};

}  // namespace velk
