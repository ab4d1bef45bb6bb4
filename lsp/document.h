// An open text document: its lines, what is prose in them, and the unknown words of each
// line. A change rescans the lines it touched and those after it whose scan state it changed,
// nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/position_encoding.h"
#include "lsp/prose_regions.h"
#include "textcheck/language_checker.h"

namespace velk::lsp {

struct Position {
  std::size_t line;
  std::size_t character;  // in code units of the document's encoding
};

struct Range {
  Position start;
  Position end;
};

struct UnknownWord {
  std::string word;   // UTF-8, as written
  std::size_t start;  // in code units of the document's encoding
  std::size_t end;
};

class Document {
 public:
  // checker: null when no dictionary is open; every word is then known.
  Document(std::string_view text, Syntax syntax, PositionEncoding encoding,
           cli::LanguageChecker* checker);

  // Replaces range (in the document's encoding; positions past a line's or the text's end
  // mean that end) by text, and rescans what the change may have altered.
  void Change(const Range& range, std::string_view text);
  // Replaces the whole text.
  void Replace(std::string_view text);
  // Scans every line again, for another dictionary or personal list.
  void Rescan(cli::LanguageChecker* checker);

  std::size_t lineCount() const { return lines_.size(); }
  const std::string& line(std::size_t i) const { return lines_[i].text; }
  const std::vector<UnknownWord>& unknownWords(std::size_t line) const {
    return lines_[line].unknown;
  }
  // The number of lines scanned since the document opened, for the tests and benchmarks.
  std::size_t linesScanned() const { return linesScanned_; }

 private:
  struct Line {
    std::string text;
    ScanState start = ScanState::kCode;  // the state where the line begins
    ScanState end = ScanState::kCode;    // the state its scan left
    std::vector<UnknownWord> unknown;
  };
  // Scans lines from first on: at least to last, then on while a line's start state changes.
  void ScanFrom(std::size_t first, std::size_t last);
  void ScanLine(Line& line);

  Syntax syntax_;
  PositionEncoding encoding_;
  cli::LanguageChecker* checker_;
  std::vector<Line> lines_;
  std::size_t linesScanned_ = 0;
  std::string prose_;                   // the prose of the line being scanned
  std::vector<cli::TextWord> unknown_;  // its unknown words
};

}  // namespace velk::lsp
