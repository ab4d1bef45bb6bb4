// Where a language's personal word list lives, so that every program that checks text in
// that language (velk-ispell, the Enchant provider, the language server) shares one list.
#pragma once

#include <string>

#include "velk/dictionary.h"

namespace velk::cli {

// Where the personal list of dictionary (opened from dictionaryPath) lives when no file is
// named: $XDG_DATA_HOME/velk/personal-words.LANGUAGE, with ~/.local/share for an unset or
// relative XDG_DATA_HOME. The language is the dictionary's tag, or for a file without one its
// own name (english for english.bin). Empty when the user has no home folder.
std::string DefaultPersonalList(const Dictionary& dictionary, const std::string& dictionaryPath);

}  // namespace velk::cli
