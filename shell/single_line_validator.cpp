#include "shell/single_line_validator.h"

#include <algorithm>

namespace velk {
namespace {

bool IsLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
  const auto first = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
  if (first == input.cend()) return Acceptable;
  const qsizetype firstBreak = first - input.cbegin();
  const qsizetype lastBreak =
      input.crend() - std::find_if(input.crbegin(), input.crend(), IsLineBreak) - 1;
  const qsizetype insertionEnd = std::max<qsizetype>(pos, lastBreak + 1);
  input.remove(firstBreak, insertionEnd - firstBreak);
  pos = static_cast<int>(firstBreak);
  return Acceptable;
}

}  // namespace velk
