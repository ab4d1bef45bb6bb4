// The window in the user's language: Velk's own texts and Qt's (the dialogs' buttons), as
// the locale asks, English where no translation is.
#pragma once

#include <QTranslator>

namespace velk {

class Translations {
 public:
  // Installs the translations for QLocale() (the system's locale unless set otherwise).
  // REQUIRES: a QCoreApplication.
  Translations();
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

 private:
  QTranslator own_;  // Velk's texts, compiled into the program
  QTranslator qt_;   // Qt's own texts, from the system's Qt translations
};

}  // namespace velk
