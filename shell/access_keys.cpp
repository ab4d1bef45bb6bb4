#include "shell/access_keys.h"

#include <QSet>

namespace velk {

namespace {

constexpr int kMostNumbered = 9;

QString Escaped(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

// Where text's key goes: a word's first letter when one is free, else any free letter or
// digit; -1 when none is.
qsizetype KeyPlace(const QString& text, const QSet<QChar>& taken) {
  const auto free = [&](qsizetype i) {
    return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower());
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
    if (startsWord && text[i].isLetter() && free(i)) return i;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (free(i)) return i;
  }
  return -1;
}

}  // namespace

QStringList WithAccessKeys(const QStringList& texts) {
  QSet<QChar> taken;
  QStringList keyed;
  for (const QString& text : texts) {
    const qsizetype place = KeyPlace(text, taken);
    if (place < 0) {
      keyed << Escaped(text);
      continue;
    }
    taken.insert(text[place].toLower());
    keyed << Escaped(text.left(place)) + u'&' + Escaped(text.mid(place));
  }
  return keyed;
}

QStringList Numbered(const QStringList& texts) {
  QStringList numbered;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    numbered << (i < kMostNumbered
                     ? QStringLiteral("&%1 %2").arg(QString::number(i + 1), Escaped(texts[i]))
                     : Escaped(texts[i]));
  }
  return numbered;
}

}  // namespace velk
