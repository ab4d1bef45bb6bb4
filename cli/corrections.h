// The corrections offered for an unknown word, by spell --suggest and velk-ispell alike: the
// library's ranked corrections, the likely word first.
#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "velk/dictionary.h"

namespace velk::cli {

class Corrections {
 public:
  // At most maxCount corrections for each word.
  Corrections(const Dictionary& dictionary, std::size_t maxCount, std::stop_token stop)
      : dictionary_(dictionary), maxCount_(maxCount), stop_(std::move(stop)) {}

  // The corrections of word (UTF-8), best first, as UTF-8; valid until the next call.
  const std::vector<std::string>& For(std::string_view word);

 private:
  const Dictionary& dictionary_;
  std::size_t maxCount_;
  std::stop_token stop_;
  std::vector<std::string> words_;
};

}  // namespace velk::cli
