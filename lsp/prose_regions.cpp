#include "lsp/prose_regions.h"

#include <array>
#include <utility>

namespace velk::lsp {
namespace {

bool IsIdentifierByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// One line's scan: the line, its prose so far (spaces where it is not prose) and the position.
struct Scan {
  std::string_view line;
  std::string* prose;
  std::size_t at = 0;

  bool At(std::string_view text) const { return line.substr(at, text.size()) == text; }
  // Keeps n bytes as prose.
  void Keep(std::size_t n) {
    for (; n > 0 && at < line.size(); --n, ++at) (*prose)[at] = line[at];
  }
  // Passes n bytes that are not prose.
  void Skip(std::size_t n) { at = at + n < line.size() ? at + n : line.size(); }
  bool Done() const { return at >= line.size(); }
};

// A string's text up to its closing quote, which it passes; false when the line ends first.
// An escape (backslash and the next byte) is no prose; neither is a shell variable.
bool StringUntil(Scan& scan, std::string_view quote, bool escapes, bool variables) {
  while (!scan.Done()) {
    if (scan.At(quote)) {
      scan.Skip(quote.size());
      return true;
    }
    const char c = scan.line[scan.at];
    if (escapes && c == '\\') {
      scan.Skip(2);
    } else if (variables && c == '$') {
      scan.Skip(1);
      if (scan.At("{")) {
        while (!scan.Done() && !scan.At("}")) scan.Skip(1);
        scan.Skip(1);
      } else {
        while (!scan.Done() && IsIdentifierByte(scan.line[scan.at])) scan.Skip(1);
      }
    } else {
      scan.Keep(1);
    }
  }
  return false;
}

// A preprocessor line that names a file: its "path" is no prose.
bool NamesAFile(std::string_view line) {
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return false;
  const std::size_t word = line.find_first_not_of(" \t", hash + 1);
  if (word == std::string_view::npos) return false;
  const std::string_view directive = line.substr(word);
  return directive.starts_with("include") || directive.starts_with("import");
}

ScanState CLike(Scan& scan, ScanState state) {
  if (state == ScanState::kCode && NamesAFile(scan.line)) {
    // Past the file's name, a comment may follow.
    const std::size_t open = scan.line.find_first_of("<\"");
    const std::size_t end =
        open == std::string_view::npos ? open : scan.line.find_first_of(">\"", open + 1);
    scan.Skip(end == std::string_view::npos ? scan.line.size() : end + 1);
  }
  if (state == ScanState::kBlockComment) {
    while (!scan.Done() && !scan.At("*/")) scan.Keep(1);
    if (scan.Done()) return ScanState::kBlockComment;
    scan.Skip(2);
  }
  while (!scan.Done()) {
    if (scan.At("//")) {
      scan.Skip(2);
      scan.Keep(scan.line.size());
    } else if (scan.At("/*")) {
      scan.Skip(2);
      return CLike(scan, ScanState::kBlockComment);
    } else if (scan.At("\"")) {
      scan.Skip(1);
      StringUntil(scan, "\"", true, false);  // a C string ends with its line
    } else if (scan.At("'")) {
      // A character literal, or a digit separator (1'000): code either way.
      scan.Skip(1);
      while (!scan.Done() && !scan.At("'")) scan.Skip(scan.At("\\") ? 2 : 1);
      scan.Skip(1);
    } else {
      scan.Skip(1);
    }
  }
  return ScanState::kCode;
}

ScanState Python(Scan& scan, ScanState state) {
  constexpr std::array<std::pair<std::string_view, ScanState>, 4> kQuotes = {{
      {"\"\"\"", ScanState::kTripleDouble},
      {"'''", ScanState::kTripleSingle},
      {"\"", ScanState::kDoubleQuoted},
      {"'", ScanState::kSingleQuoted},
  }};
  for (const auto& [quote, open] : kQuotes) {
    if (state == open && !StringUntil(scan, quote, true, false)) {
      return quote.size() == 3 ? open : ScanState::kCode;
    }
  }
  while (!scan.Done()) {
    if (scan.At("#")) {
      scan.Skip(1);
      scan.Keep(scan.line.size());
      break;
    }
    bool quoted = false;
    for (const auto& [quote, open] : kQuotes) {
      if (!scan.At(quote)) continue;
      scan.Skip(quote.size());
      if (!StringUntil(scan, quote, true, false) && quote.size() == 3) return open;
      quoted = true;
      break;
    }
    if (!quoted) scan.Skip(1);
  }
  return ScanState::kCode;
}

ScanState Shell(Scan& scan, ScanState state) {
  if (state == ScanState::kSingleQuoted && !StringUntil(scan, "'", false, false)) return state;
  if (state == ScanState::kDoubleQuoted && !StringUntil(scan, "\"", true, true)) return state;
  while (!scan.Done()) {
    const char before = scan.at == 0 ? ' ' : scan.line[scan.at - 1];
    if (scan.At("#") && (before == ' ' || before == '\t' || before == ';')) {
      scan.Skip(1);
      scan.Keep(scan.line.size());
    } else if (scan.At("\\")) {
      scan.Skip(2);
    } else if (scan.At("'")) {
      scan.Skip(1);
      if (!StringUntil(scan, "'", false, false)) return ScanState::kSingleQuoted;
    } else if (scan.At("\"")) {
      scan.Skip(1);
      if (!StringUntil(scan, "\"", true, true)) return ScanState::kDoubleQuoted;
    } else {
      scan.Skip(1);
    }
  }
  return ScanState::kCode;
}

bool IsFence(std::string_view line) {
  const std::size_t indent = line.find_first_not_of(' ');
  if (indent == std::string_view::npos || indent > 3) return false;
  line.remove_prefix(indent);
  return line.starts_with("```") || line.starts_with("~~~");
}

ScanState Markdown(Scan& scan, ScanState state) {
  if (IsFence(scan.line)) return state == ScanState::kFence ? ScanState::kCode : ScanState::kFence;
  if (state == ScanState::kFence) return state;
  while (!scan.Done()) {
    if (scan.At("`")) {
      // A code span: from a run of backticks to the next run as long.
      std::size_t run = 0;
      for (; scan.At("`"); ++run) scan.Skip(1);
      const std::string ticks(run, '`');
      const std::size_t end = scan.line.find(ticks, scan.at);
      if (end != std::string_view::npos) scan.Skip(end + run - scan.at);
    } else if (scan.At("](")) {
      // A link's target.
      const std::size_t end = scan.line.find(')', scan.at);
      scan.Skip(end == std::string_view::npos ? scan.line.size() : end + 1 - scan.at);
    } else {
      scan.Keep(1);
    }
  }
  return ScanState::kCode;
}

}  // namespace

Syntax SyntaxOf(std::string_view languageId) {
  constexpr std::array<std::pair<std::string_view, Syntax>, 19> kSyntaxes = {{
      {"markdown", Syntax::kMarkdown},   {"c", Syntax::kCLike},
      {"cpp", Syntax::kCLike},           {"objective-c", Syntax::kCLike},
      {"objective-cpp", Syntax::kCLike}, {"java", Syntax::kCLike},
      {"javascript", Syntax::kCLike},    {"javascriptreact", Syntax::kCLike},
      {"typescript", Syntax::kCLike},    {"typescriptreact", Syntax::kCLike},
      {"csharp", Syntax::kCLike},        {"go", Syntax::kCLike},
      {"rust", Syntax::kCLike},          {"python", Syntax::kPython},
      {"shellscript", Syntax::kShell},   {"sh", Syntax::kShell},
      {"bash", Syntax::kShell},          {"zsh", Syntax::kShell},
      {"plaintext", Syntax::kPlainText},
  }};
  for (const auto& [id, syntax] : kSyntaxes) {
    if (id == languageId) return syntax;
  }
  return Syntax::kPlainText;
}

ScanState ProseOfLine(Syntax syntax, std::string_view line, ScanState start, std::string* prose) {
  if (syntax == Syntax::kPlainText) {
    prose->assign(line);
    return ScanState::kCode;
  }
  prose->assign(line.size(), ' ');
  Scan scan{line, prose};
  switch (syntax) {
    case Syntax::kMarkdown:
      return Markdown(scan, start);
    case Syntax::kCLike:
      return CLike(scan, start);
    case Syntax::kPython:
      return Python(scan, start);
    case Syntax::kShell:
      return Shell(scan, start);
    case Syntax::kPlainText:
      break;
  }
  return ScanState::kCode;
}

}  // namespace velk::lsp
