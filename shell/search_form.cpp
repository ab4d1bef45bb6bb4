// The search form's layout.
#include "shell/search_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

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

QString ExistsText(bool exists) {
  return exists ? SearchForm::tr("\u2714 a word") : SearchForm::tr("\u2718 no word");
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
      resultsGroup_(Group(tr("Results"), this)),
      message_(Line("resultsMessage", this)),
      note_(Line("resultsNote", this)) {
  wordBox_->setObjectName(QStringLiteral("wordBox"));
  wordBox_->setMaxLength(kMaxWordBytes);  // a code page takes one byte a character
  wordBox_->setValidator(new SingleLineValidator(wordBox_));
  wordBox_->setAccessibleName(tr("Word"));
  dictionaryLabel_->setAccessibleName(tr("Dictionary file"));
  languageLabel_->setAccessibleName(tr("Language"));
  caseLabel_->setAccessibleName(tr("Case rule"));
  message_->setAccessibleName(tr("Answer"));
  note_->setAccessibleName(tr("Note"));
  message_->setWordWrap(true);
  QSizePolicy keepRoom = message_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  message_->setSizePolicy(keepRoom);
  message_->hide();
  note_->setWordWrap(true);
  note_->hide();
  // As wide as its widest text, so the word box keeps its width as the mark changes.
  existenceMark_->setAccessibleName(tr("Existence"));
  int markWidth = 0;
  for (const bool exists : {true, false}) {
    existenceMark_->setText(ExistsText(exists));
    markWidth = std::max(markWidth, existenceMark_->sizeHint().width());
  }
  existenceMark_->clear();
  existenceMark_->setFixedWidth(markWidth);

  QGroupBox* dictionaryGroup = Group(tr("Dictionary"), this);
  static_cast<QVBoxLayout*>(dictionaryGroup->layout())
      ->addLayout(Row(dictionaryLabel_, languageLabel_));
  QGroupBox* wordGroup = Group(tr("Word"), this);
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

void SearchForm::setExistence(std::optional<bool> exists) {
  if (!exists) {
    existenceMark_->clear();
    existenceMark_->setToolTip(QString());
    return;
  }
  existenceMark_->setText(ExistsText(*exists));
  existenceMark_->setToolTip(*exists ? tr("This word exists") : tr("This word does not exist"));
}

}  // namespace velk
