// Access keys for the items of a menu that the program fills itself.
#pragma once

#include <QStringList>

namespace velk {

// The texts with an access key each, no two alike: the first free letter that starts a word
// of the text, else its first free letter or digit; a text with none free gets no key. The
// texts' own '&' are doubled, so they show as written.
QStringList WithAccessKeys(const QStringList& texts);

// "&1 text" up to "&9 text", then the bare text: items that the user picks by their place.
QStringList Numbered(const QStringList& texts);

}  // namespace velk
