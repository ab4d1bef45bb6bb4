// The personal word list on disk: where it lives, reading it without ever blocking, and
// saving a session's words into it under a lock, so that sessions running at once lose none.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "velk/dictionary.h"
#include "velk/personal_words.h"

namespace velk::cli {

// The largest list read: a bigger file is no list that a person keeps.
inline constexpr std::size_t kMaxPersonalListBytes = std::size_t{64} << 20;

// Where the personal list of dictionary (opened from dictionaryPath) lives when no file is
// named: $XDG_DATA_HOME/velk/personal-words.LANGUAGE, with ~/.local/share for an unset or
// relative XDG_DATA_HOME and the account's home folder for an unset or relative HOME. The
// language is the dictionary's tag, or for a file without one its own name (english for
// english.bin). Empty when the user has no home folder.
std::string DefaultPersonalList(const Dictionary& dictionary, const std::string& dictionaryPath);

// The list beside languageList that serves every language (personal-words), read but never
// written: its words were saved before each language had a list.
std::string SharedPersonalList(const std::string& languageList);

// Adds the words of the list at path (UTF-8, one per line) to *words as listed ones; false
// with the reason in *error when path is not a regular file, is larger than
// kMaxPersonalListBytes, holds a NUL byte (a binary file, no word list) or cannot be read. A
// missing file is an empty list when missingIsEmpty. A line that is no word (not valid UTF-8,
// too long) is left out and told to skipped ("PATH:LINE: PROBLEM; skipped"); a save keeps it
// as it stands.
using SkippedLine = std::function<void(const std::string& message)>;
bool ReadPersonalList(const std::string& path, bool missingIsEmpty, PersonalWords* words,
                      std::string* error, const SkippedLine& skipped);

// Puts the unsaved words of *words into the list at path: takes a lock on the file (created
// when missing, its folder too when createFolder), reads it again, appends the words it does
// not hold yet and replaces it at once, leaving every line it had as it stood. Marks the
// words saved. False with the reason in *error, the file as it was.
bool SavePersonalList(const std::string& path, bool createFolder, PersonalWords* words,
                      std::string* error);

}  // namespace velk::cli
