// Keeps the word box on one line, as a one-line edit box does: of text pasted with line
// breaks (a results line copied with its break, several lines), only the first line goes in.
#pragma once

#include <QValidator>

namespace velk {

class SingleLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // input holds the box's text just after an insertion that ends at pos. The box held no
  // line break before, so every break lies in the inserted text; the part of it from the
  // first break on is dropped.
  State validate(QString& input, int& pos) const override;
};

}  // namespace velk
