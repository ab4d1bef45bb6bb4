// The search form's layout and the text that crosses from it into the engine.
#include "shell/search_form.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "velk/code_page.h"
#include "shell/single_line_validator.h"

namespace velk {

PathLabel* dictionaryLabel = nullptr;
QLineEdit* wordBox = nullptr;
QPlainTextEdit* resultsBox = nullptr;
QGroupBox* resultsGroup = nullptr;
std::string queryBuffer;

namespace {

// Engine strings hold at most 255 bytes; the code page takes one byte a character.
constexpr int kMaxWordLength = 255;

// A group box holding one control.
QGroupBox* Group(const QString& title, QWidget* control, QWidget* parent) {
  auto* group = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(control);
  return group;
}

}  // namespace

QWidget* CreateSearchForm(QWidget* parent) {
  auto* form = new QWidget(parent);
  dictionaryLabel = new PathLabel(form);
  wordBox = new QLineEdit(form);
  wordBox->setObjectName(QStringLiteral("wordBox"));
  wordBox->setMaxLength(kMaxWordLength);
  wordBox->setValidator(new SingleLineValidator(wordBox));
  resultsBox = new QPlainTextEdit(form);
  resultsBox->setObjectName(QStringLiteral("resultsBox"));
  resultsBox->setTabChangesFocus(true);
  resultsGroup = Group(QStringLiteral("Results"), resultsBox, form);

  auto* layout = new QVBoxLayout(form);
  layout->addWidget(Group(QStringLiteral("Dictionary"), dictionaryLabel, form));
  layout->addWidget(Group(QStringLiteral("Word"), wordBox, form));
  layout->addWidget(resultsGroup, 1);
  QWidget::setTabOrder(wordBox, resultsBox);
  return form;
}

void ReadWord() { queryBuffer = Utf8ToCodePage(wordBox->text().toStdString()); }

void SelectFirstResultLine() {
  QTextCursor cursor(resultsBox->document()->firstBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  if (cursor.hasSelection()) resultsBox->setTextCursor(cursor);
}

}  // namespace velk
