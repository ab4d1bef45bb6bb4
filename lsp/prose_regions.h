// Which parts of a line are prose to check: all of plain text; Markdown outside code; the
// comments and string literals of program text (C and its kin, Python, shell). A line is
// scanned with the state that the line before left, so that a change rescans only until
// the state at a line's start is as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velk::lsp {

enum class Syntax { kPlainText, kMarkdown, kCLike, kPython, kShell };

// The syntax of an LSP language identifier ("c", "cpp", "python", "shellscript",
// "markdown"...); plain text for one it does not know.
Syntax SyntaxOf(std::string_view languageId);

// What is open where a line ends.
enum class ScanState : std::uint8_t {
  kCode,          // nothing open (prose, for plain text)
  kBlockComment,  // /* ... */
  kDoubleQuoted,  // "..." (shell strings span lines)
  kSingleQuoted,  // '...'
  kTripleDouble,  // Python's """..."""
  kTripleSingle,  // Python's '''...'''
  kFence,         // a Markdown code block between ``` or ~~~ lines
};

// Writes into *prose line with every byte that is not prose turned into a space (so byte
// offsets stay those of line), and returns the state at the line's end.
ScanState ProseOfLine(Syntax syntax, std::string_view line, ScanState start, std::string* prose);

}  // namespace velk::lsp
