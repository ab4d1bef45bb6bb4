// Real text of many languages: the translations of the messages of the installed programs
// (gettext catalogues in /usr/share/locale).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velk::test {

// The translated messages of locale's catalogues (e.g. "pl", "zh_CN"), one line each (a
// message's lines and plural forms joined by blanks), up to about bytes in all; none when
// no catalogue is installed for it.
std::vector<std::string> Translations(const std::string& locale, std::size_t bytes);

}  // namespace velk::test
