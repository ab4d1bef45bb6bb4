#include "lsp/document.h"

#include <algorithm>

namespace velk::lsp {
namespace {

// The lines of text: split at LF, CR LF and CR, as LSP counts lines.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

}  // namespace

Document::Document(std::string_view text, Syntax syntax, PositionEncoding encoding,
                   cli::LanguageChecker* checker)
    : syntax_(syntax), encoding_(encoding), checker_(checker) {
  Replace(text);
}

void Document::Replace(std::string_view text) {
  lines_.clear();
  for (std::string& line : SplitLines(text))
    lines_.push_back(Line{std::move(line), ScanState::kCode, ScanState::kCode, {}});
  ScanFrom(0, lines_.size() - 1);
}

void Document::Rescan(cli::LanguageChecker* checker) {
  checker_ = checker;
  ScanFrom(0, lines_.size() - 1);
}

void Document::Change(const Range& range, std::string_view text) {
  const std::size_t last = lines_.size() - 1;
  Position start = range.start, end = range.end;
  if (start.line > last) start = {last, SIZE_MAX};
  if (end.line > last) end = {last, SIZE_MAX};
  if (end.line < start.line || (end.line == start.line && end.character < start.character)) {
    std::swap(start, end);
  }
  const std::string& first = lines_[start.line].text;
  const std::string& final = lines_[end.line].text;
  const std::string before = first.substr(0, ByteOffset(first, start.character, encoding_));
  const std::string after = final.substr(ByteOffset(final, end.character, encoding_));
  std::vector<std::string> replacement = SplitLines(text);
  replacement.front().insert(0, before);
  replacement.back().append(after);
  const ScanState startState = lines_[start.line].start;
  // Reuse the lines in place where the counts agree, so that a typed letter moves nothing.
  const std::size_t removed = end.line - start.line + 1, added = replacement.size();
  const auto at = lines_.begin() + static_cast<std::ptrdiff_t>(start.line);
  if (added < removed) {
    lines_.erase(at + static_cast<std::ptrdiff_t>(added),
                 at + static_cast<std::ptrdiff_t>(removed));
  } else if (added > removed) {
    lines_.insert(at + static_cast<std::ptrdiff_t>(removed), added - removed, Line{});
  }
  for (std::size_t i = 0; i < added; ++i) lines_[start.line + i].text = std::move(replacement[i]);
  lines_[start.line].start = startState;
  ScanFrom(start.line, start.line + added - 1);
}

void Document::ScanFrom(std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < lines_.size(); ++i) {
    ScanLine(lines_[i]);
    if (i + 1 == lines_.size()) break;
    Line& next = lines_[i + 1];
    if (i >= last && next.start == lines_[i].end) break;
    next.start = lines_[i].end;
  }
}

void Document::ScanLine(Line& line) {
  ++linesScanned_;
  line.end = ProseOfLine(syntax_, line.text, line.start, &prose_);
  line.unknown.clear();
  if (checker_ == nullptr) return;
  checker_->UnknownWords(prose_, &unknown_);
  // The words come in order: count units on from the last one, so a long line costs its
  // length once, not once a word.
  std::size_t byteAt = 0, unitsAt = 0;
  const std::string_view text = line.text;
  const auto unitsTo = [&](std::size_t byte) {
    unitsAt += UnitsBefore(text.substr(byteAt), byte - byteAt, encoding_);
    byteAt = byte;
    return unitsAt;
  };
  for (const cli::TextWord& word : unknown_) {
    const std::size_t byte = static_cast<std::size_t>(word.text.data() - prose_.data());
    const std::size_t start = unitsTo(byte);
    line.unknown.push_back({std::string(word.text), start, unitsTo(byte + word.text.size())});
  }
}

}  // namespace velk::lsp
