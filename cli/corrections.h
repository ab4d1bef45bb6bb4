// The corrections offered for an unknown word, by spell --suggest and velk-ispell alike:
// the dictionary's close spellings of the word, nearest first.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "cli/close_search.h"
#include "cli/dictionary_choice.h"

namespace velk::cli {

class Corrections {
 public:
  Corrections(const ChosenDictionary& chosen, std::stop_token stop)
      : chosen_(chosen), search_(chosen, std::move(stop)) {}

  // The corrections of word (UTF-8), best first, as UTF-8; valid until the next call.
  const std::vector<std::string>& For(std::string_view word);
  // True once a search ran out of room or memory (said on standard error).
  bool trouble() const { return search_.trouble(); }

 private:
  const ChosenDictionary& chosen_;
  CloseSearch search_;
  std::vector<std::string> words_;
};

}  // namespace velk::cli
