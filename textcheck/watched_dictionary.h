// The dictionary of a reader that runs for hours (velk-ispell under an editor): before each
// answer it checks that its file is still the one it opened, as it opened it, and opens it
// anew when not, so that no answer mixes an old reading with new bytes.
#pragma once

#include <string>
#include <utility>

#include "velk/dictionary.h"
#include "velk/error.h"

namespace velk::cli {

class WatchedDictionary {
 public:
  // dictionary, opened from path.
  WatchedDictionary(Dictionary dictionary, std::string path)
      : dictionary_(std::move(dictionary)), path_(std::move(path)) {}

  // The dictionary, at the same address across reloads.
  const Dictionary& dictionary() const { return dictionary_; }
  const std::string& path() const { return path_; }

  enum class State { kSame, kReloaded, kLost };

  // kSame while the file is the one opened, as opened (three system calls). Otherwise opens it
  // anew: kReloaded once it opens, dictionary() then being the new one; kLost with the reason
  // in *error when it does not open within about two seconds (another program may still be
  // writing it) or keeps changing.
  State Check(Error* error);

  // Whether the file is still as opened, for after an answer: an answer given while it
  // changed is given again.
  bool Unchanged() const { return dictionary_.StillAt(path_); }

 private:
  Dictionary dictionary_;
  std::string path_;
};

}  // namespace velk::cli
