// The corrections offered for an unknown word, by spell --suggest and velk-ispell alike: the
// library's ranked corrections, the likely word first.
#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // A word may come back thousands of times: its corrections are kept, up to a bound that
  // hostile text cannot pass.
  static constexpr std::size_t kMaxKept = 65536;

  const Dictionary& dictionary_;
  std::size_t maxCount_;
  std::stop_token stop_;
  std::unordered_map<std::string, std::vector<std::string>> kept_;  // by word, in UTF-8
};

}  // namespace velk::cli
