// The dictionary of a reader that runs for hours (velk-ispell under an editor, the Enchant
// provider in a desktop program, velk-lsp): before each answer it checks that its file is
// still the one it opened, as it opened it, and opens it anew when not, so that no answer
// mixes an old reading with new bytes.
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
  // writing it) or keeps changing. Once lost, each call tries the file once, without waiting.
  State Check(Error* error);

  // Whether the file is still as opened, for after an answer: an answer given while it
  // changed is given again.
  bool Unchanged() const { return dictionary_.StillAt(path_); }

  // The one rule of every long-running reader. Runs compose until it ran from start to end
  // on the file as opened: before each round Check, and reloaded() after the file was opened
  // anew, so that the caller derives again what it derived from the old one. True once
  // compose ran so; false with the reason in *error when the file no longer opens or keeps
  // changing. compose must give the same answer when it runs again.
  template <typename Compose, typename Reloaded>
  bool Answer(Compose&& compose, Reloaded&& reloaded, Error* error) {
    for (int round = 0; round < kMaxRounds; ++round) {
      const State state = Check(error);
      if (state == State::kLost) return false;
      if (state == State::kReloaded) reloaded();
      compose();
      if (Unchanged()) return true;
    }
    *error = {ErrorCode::kChangedOnDisk, "the file keeps changing"};
    return false;
  }

  // What to tell the user when Answer failed with error.
  std::string LostMessage(const Error& error) const {
    return path() + ": changed, and no longer opens: " + error.message;
  }

 private:
  // How many times an answer is composed while its dictionary keeps changing.
  static constexpr int kMaxRounds = 20;

  Dictionary dictionary_;
  std::string path_;
  bool lost_ = false;  // the last Check found no dictionary at the path
};

}  // namespace velk::cli
