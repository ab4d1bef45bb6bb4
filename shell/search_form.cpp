// The search form's layout.
#include "shell/search_form.h"

#include <QVBoxLayout>

#include "shell/single_line_validator.h"
#include "velk/dictionary.h"

namespace velk {

namespace {

QGroupBox* Group(const QString& title, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  new QVBoxLayout(group);
  return group;
}

}  // namespace

SearchForm::SearchForm(QWidget* parent)
    : QWidget(parent),
      dictionaryLabel_(new PathLabel(this)),
      wordBox_(new QLineEdit(this)),
      resultsBox_(new ResultsBox(this)),
      resultsGroup_(Group(QStringLiteral("Results"), this)),
      note_(new QLabel(this)) {
  wordBox_->setObjectName(QStringLiteral("wordBox"));
  wordBox_->setMaxLength(kMaxWordBytes);  // a code page takes one byte a character
  wordBox_->setValidator(new SingleLineValidator(wordBox_));
  note_->setObjectName(QStringLiteral("resultsNote"));
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  note_->hide();

  QGroupBox* dictionaryGroup = Group(QStringLiteral("Dictionary"), this);
  dictionaryGroup->layout()->addWidget(dictionaryLabel_);
  QGroupBox* wordGroup = Group(QStringLiteral("Word"), this);
  wordGroup->layout()->addWidget(wordBox_);
  resultsGroup_->layout()->addWidget(resultsBox_);
  resultsGroup_->layout()->addWidget(note_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dictionaryGroup);
  layout->addWidget(wordGroup);
  layout->addWidget(resultsGroup_, 1);
  QWidget::setTabOrder(wordBox_, resultsBox_);
}

void SearchForm::SetNote(const QString& text) {
  note_->setText(text);
  note_->setVisible(!text.isEmpty());
}

}  // namespace velk
