// A sink that prints the words of a listing as the search finds them, a block at a time, one
// per line, as UTF-8: what streams match and dump, whose words come in the order of the
// results already.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "cli_support/output.h"
#include "velk/code_page.h"
#include "velk/search.h"

namespace velk::cli {

class PrintingSink final : public BlockSink {
 public:
  PrintingSink(Output& out, const CodePage& page) : out_(out), page_(page) {}
  std::span<char> Buffer() override { return words_; }
  // Ends the search once the output fails: nobody would see the rest.
  bool TakeBlock(std::string_view words) override {
    printed_ += out_.AppendWordLines(page_, words);
    return out_.error() == 0;
  }
  std::size_t printed() const { return printed_; }

 private:
  Output& out_;
  const CodePage& page_;
  std::size_t printed_ = 0;
  std::array<char, 64 * 1024> words_;  // the block the search writes into
};

}  // namespace velk::cli
