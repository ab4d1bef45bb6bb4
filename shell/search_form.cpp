// The search form's layout.
#include "shell/search_form.h"

#include <QHBoxLayout>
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

QLabel* Line(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  return label;
}

QHBoxLayout* Row(QWidget* left, QWidget* right) {
  auto* row = new QHBoxLayout;
  row->addWidget(left, 1);
  row->addWidget(right);
  return row;
}

void SetHiddenWhenEmpty(QLabel* label, const QString& text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

}  // namespace

SearchForm::SearchForm(QWidget* parent)
    : QWidget(parent),
      dictionaryLabel_(new PathLabel(this)),
      languageLabel_(Line("languageLabel", this)),
      wordBox_(new QLineEdit(this)),
      existenceMark_(Line("existenceMark", this)),
      caseLabel_(Line("caseLabel", this)),
      resultsList_(new ResultsView(this)),
      resultsGroup_(Group(QStringLiteral("Results"), this)),
      message_(Line("resultsMessage", this)),
      note_(Line("resultsNote", this)) {
  wordBox_->setObjectName(QStringLiteral("wordBox"));
  wordBox_->setMaxLength(kMaxWordBytes);  // a code page takes one byte a character
  wordBox_->setValidator(new SingleLineValidator(wordBox_));
  message_->setWordWrap(true);
  message_->hide();
  note_->setWordWrap(true);
  note_->hide();
  caseLabel_->setEnabled(false);  // a quiet line: the disabled text colour of the palette

  QGroupBox* dictionaryGroup = Group(QStringLiteral("Dictionary"), this);
  static_cast<QVBoxLayout*>(dictionaryGroup->layout())
      ->addLayout(Row(dictionaryLabel_, languageLabel_));
  QGroupBox* wordGroup = Group(QStringLiteral("Word"), this);
  auto* wordLayout = static_cast<QVBoxLayout*>(wordGroup->layout());
  wordLayout->addLayout(Row(wordBox_, existenceMark_));
  wordLayout->addWidget(caseLabel_);
  resultsGroup_->layout()->addWidget(message_);
  resultsGroup_->layout()->addWidget(resultsList_);
  resultsGroup_->layout()->addWidget(note_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dictionaryGroup);
  layout->addWidget(wordGroup);
  layout->addWidget(resultsGroup_, 1);
  QWidget::setTabOrder(wordBox_, resultsList_);
}

void SearchForm::setMessage(const QString& text) { SetHiddenWhenEmpty(message_, text); }

void SearchForm::setNote(const QString& text) { SetHiddenWhenEmpty(note_, text); }

}  // namespace velk
