// A sink that prints each word as the search finds it, one per line, as UTF-8: what streams
// match and dump, whose words come in the order of the results already.
#pragma once

#include <cstddef>
#include <string_view>

#include "cli_support/output.h"
#include "velk/code_page.h"
#include "velk/search.h"

namespace velk::cli {

class PrintingSink final : public ResultSink {
 public:
  PrintingSink(Output& out, const CodePage& page) : out_(out), page_(page) {}
  // Ends the search once the output fails: nobody would see the rest.
  bool AddSuggestion(std::string_view word, int) override {
    out_.AppendWordLine(page_, word);
    ++printed_;
    return out_.error() == 0;
  }
  std::size_t printed() const { return printed_; }

 private:
  Output& out_;
  const CodePage& page_;
  std::size_t printed_ = 0;
};

}  // namespace velk::cli
