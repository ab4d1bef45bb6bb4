// The dictionary of a reader that runs for hours (velk-ispell under an editor): before each
// answer it checks that its file is still the one it opened, as it opened it, and opens it
// anew when not, so that no answer mixes an old reading with new bytes.
#pragma once

#include <string>

#include "cli_support/dictionary_choice.h"
#include "velk/dictionary.h"
#include "velk/error.h"

namespace velk::cli {

class WatchedDictionary {
 public:
  explicit WatchedDictionary(ChosenDictionary chosen) : chosen_(std::move(chosen)) {}

  // The dictionary, at the same address across reloads.
  const Dictionary& dictionary() const { return chosen_.dictionary; }
  const std::string& path() const { return chosen_.path; }

  enum class State { kSame, kReloaded, kLost };

  // kSame while the file is the one opened, as opened (three system calls). Otherwise opens it
  // anew: kReloaded once it opens, dictionary() then being the new one; kLost with the reason
  // in *error when it does not open within about two seconds (another program may still be
  // writing it) or keeps changing.
  State Check(Error* error);

  // Whether the file is still as opened, for after an answer: an answer given while it
  // changed is given again.
  bool Unchanged() const { return chosen_.dictionary.StillAt(chosen_.path); }

 private:
  ChosenDictionary chosen_;
};

}  // namespace velk::cli
