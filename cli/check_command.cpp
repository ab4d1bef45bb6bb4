// velk-cli check: one word answered in words, or many words filtered grep style.
#include <cstdio>
#include <cstring>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "engine/word_lookup.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

constexpr std::size_t kMaxWordBytes = 255;

// Whether a UTF-8 word exists. Words too long for the engine do not exist.
bool Exists(std::string_view utf8) {
  char word[kMaxWordBytes + 1];
  bool ascii = true;
  for (const char ch : utf8) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  if (ascii) {
    if (utf8.size() > kMaxWordBytes) return false;
    std::memcpy(word, utf8.data(), utf8.size());
    word[utf8.size()] = '\0';
    return WordExists(word) == 1;
  }
  const std::string bytes = Utf8ToCodePage(utf8);
  return bytes.size() <= kMaxWordBytes && WordExists(bytes.c_str()) == 1;
}

// All of standard input.
std::string ReadStandardInput() {
  std::string text;
  char buffer[1 << 16];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, got);
  return text;
}

// Prints each word that exists (invert: that does not); returns how many were printed.
class Filter {
 public:
  explicit Filter(bool invert) : invert_(invert) {}
  void Take(std::string_view word) {
    if (!word.empty() && word.back() == '\r') word.remove_suffix(1);
    if (word.empty()) return;
    if (Exists(word) != invert_) {
      std::fwrite(word.data(), 1, word.size(), stdout);
      std::fputc('\n', stdout);
      ++printed_;
    }
  }
  std::size_t printed() const { return printed_; }

 private:
  bool invert_;
  std::size_t printed_ = 0;
};

}  // namespace

int RunCheck(const Args& args) {
  ParsedOptions options;
  std::string error;
  if (!ParseOptions(args, {kDictOption, kCaseOption, {'v', "invert-match", false}}, &options,
                    &error)) {
    return UsageError(error);
  }
  if (options.operands.empty()) return UsageError("check needs a word, or - for standard input");
  if (!OpenDictionary(options)) return kExitTrouble;

  const bool invert = options.Has("invert-match");
  if (options.operands.size() == 1 && options.operands[0] != "-" && !invert) {
    const bool exists = Exists(options.operands[0]);
    if (!DictionaryUnchanged()) return kExitTrouble;
    std::puts(exists ? "This word exists" : "This word does not exist");
    return exists ? kExitFound : kExitNotFound;
  }
  Filter filter(invert);
  for (const std::string& operand : options.operands) {
    if (operand != "-") {
      filter.Take(operand);
      continue;
    }
    const std::string text = ReadStandardInput();
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      filter.Take(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
  }
  if (!DictionaryUnchanged()) return kExitTrouble;
  return filter.printed() > 0 ? kExitFound : kExitNotFound;
}

}  // namespace velk::cli
