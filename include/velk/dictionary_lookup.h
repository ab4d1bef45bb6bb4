// Finding a dictionary by what a user calls it: a path, the file name of an installed one,
// or a language (a BCP 47 tag such as "pt-BR", or a locale name such as "de_DE.UTF-8"); and
// the default dictionary, which follows the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velk/error.h"
#include "velk/export.h"

namespace velk {

// The folders that hold dictionaries, each once, in the order they are searched: the user's
// own ($XDG_DATA_HOME/velk/dictionaries, else ~/.local/share/velk/dictionaries), then the
// folders of $VELK_DICTIONARY_DIR (separated by ':') when it is set, else the install's
// share/velk (beside the running program, then where this library was built to install).
VELK_EXPORT std::vector<std::string> DictionaryFolders();

struct InstalledDictionary {
  std::string path;
  std::string name;          // the file name without ".bin": "english-huge"
  std::string languageTag;   // as the file records it ("en-US"); empty when it records none
  std::string languageName;  // "English"
};

// The dictionaries of folders that open, sorted by name. Where two folders hold a file of
// the same name, the first folder's counts.
VELK_EXPORT std::vector<InstalledDictionary> InstalledDictionaries(
    const std::vector<std::string>& folders);

// The file that name means: name itself when it holds a '/' or names an existing file; else
// the dictionary of that file name (with or without ".bin") in folders; else the installed
// dictionary of that language, the one of the same region first, then the one of no region,
// then any other. Fails with kNoSuchDictionary, the message listing what is installed.
VELK_EXPORT std::optional<std::string> FindDictionary(std::string_view name,
                                                      const std::vector<std::string>& folders,
                                                      Error* error);

// The language of the user's locale as a BCP 47 tag ("de-DE"): the first of LC_ALL,
// LC_MESSAGES and LANG that is set. Empty for the C and POSIX locales and when none is set.
VELK_EXPORT std::string LocaleLanguage();

struct DefaultChoice {
  std::string path;
  std::string note;  // why it is not the locale's language (or English), when it is not
};

// The dictionary of the locale's language when one is installed, else the English one,
// else the first installed. Fails with kNoSuchDictionary when none is installed.
VELK_EXPORT std::optional<DefaultChoice> DefaultDictionary(const std::vector<std::string>& folders,
                                                           Error* error);

// How closely a dictionary's language tag serves a wanted language (both BCP 47 tags or
// locale names, any case): 0 for another language, 1 for another region, 2 for a tag more
// specific than wanted, 3 for a more general one ("en" for "en_US"), 4 for the same tag.
VELK_EXPORT int LanguageCloseness(std::string_view wanted, std::string_view tag);

}  // namespace velk
