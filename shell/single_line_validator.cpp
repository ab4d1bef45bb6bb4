#include "shell/single_line_validator.h"

#include <QRegularExpression>

namespace velk {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
  static const QRegularExpression lineBreak(QStringLiteral("[\r\n\u2028\u2029]"));
  const qsizetype firstBreak = input.indexOf(lineBreak);
  if (firstBreak < 0) return Acceptable;
  const qsizetype insertionEnd = std::max<qsizetype>(pos, input.lastIndexOf(lineBreak) + 1);
  input.remove(firstBreak, insertionEnd - firstBreak);
  pos = static_cast<int>(firstBreak);
  return Acceptable;
}

}  // namespace velk
