// Fuzz target: velk-ispell's reader of commands and text (ispell -a, and -l) on arbitrary
// input, as an editor or a stray file could send it, with a dictionary that may be replaced
// between lines. The session ends, never loses its dictionary, and every line it answers
// has the protocol's shape: the banner, then "*", "& WORD COUNT OFFSET: ...", "# WORD OFFSET"
// or the blank line that ends an answer, and no more blank lines than lines were sent.
//
// Input: byte 0 the mode (bit 0: -l instead of -a; bit 1: the dictionary is a file, which
// each of the first 16 bytes 0x01 of the text replaces by the other dictionary, written over
// in place or renamed over it in turn, before the text after it is sent), then the text on
// standard input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cli_support/ispell_streams.h"
#include "cli_support/line_reader.h"
#include "cli_support/output.h"
#include "fuzz/fuzz_files.h"
#include "fuzz/fuzz_require.h"
#include "textcheck/ispell_session.h"
#include "velk/spelling.h"

namespace velk::fuzz {
namespace {

constexpr int kMaxReplacements = 16;

// Two small dictionaries in two code pages, built once: their images outlive every session.
const std::vector<std::uint32_t>& Image(int which) {
  static const std::vector<std::uint32_t> images[2] = {
      BuiltImage({"cat", "dog", "the", "well", "known", "Paris", "na\xEFve", "caf\xE9"},
                 CodePage::Windows1252(), {}),
      BuiltImage({"kot", "pies", "the", "las",
                  "\xB3\xF3"
                  "d\x9F"},
                 *CodePage::Named("WINDOWS-1250"), {"pl", "Polish"}),
  };
  return images[which];
}

// A folder of its own for the personal list that '#' saves, removed when the process ends.
class PersonalFolder {
 public:
  PersonalFolder() {
    char folder[] = "/tmp/velk-fuzz-ispell-XXXXXX";
    Require(::mkdtemp(folder) != nullptr, "a folder for the personal list");
    folder_ = folder;
  }
  ~PersonalFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string list() const { return (folder_ / "personal-words").string(); }
  std::string dictionary() const { return (folder_ / "dictionary.bin").string(); }

 private:
  std::filesystem::path folder_;
};

const PersonalFolder& Folder() {
  static const PersonalFolder folder;
  return folder;
}

// The pieces of text sent between replacements of the dictionary: split at the first
// kMaxReplacements bytes 0x01 when the dictionary is a file, else whole.
std::vector<std::string_view> Pieces(std::string_view text, bool replaced) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; replaced && pieces.size() < kMaxReplacements &&
                       (at = text.find('\x01')) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string Contents(int fd) {
  std::string text;
  ::lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether line is one answer of the pipe.
bool AnswerLine(std::string_view line) {
  if (line.empty() || line == "*") return true;
  if (line.starts_with("# ")) {
    const std::size_t blank = line.rfind(' ');
    return blank > 2 && AllDigits(line.substr(blank + 1));
  }
  if (!line.starts_with("& ")) return false;
  const std::size_t colon = line.find(": ");
  if (colon == std::string_view::npos) return false;
  const std::string_view head = line.substr(2, colon - 2);  // WORD COUNT OFFSET
  const std::size_t offset = head.rfind(' ');
  if (offset == std::string_view::npos || !AllDigits(head.substr(offset + 1))) return false;
  const std::size_t count = head.rfind(' ', offset - 1);
  if (count == std::string_view::npos) return false;
  const std::string_view number = head.substr(count + 1, offset - count - 1);
  if (!AllDigits(number)) return false;
  std::size_t commas = 0;
  for (const char c : line.substr(colon)) commas += c == ',';
  // A correction may hold a comma of its own: at least as many items as said.
  return std::strtoul(std::string(number).c_str(), nullptr, 10) <= commas + 1;
}

}  // namespace
}  // namespace velk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  using namespace velk::cli;
  if (size < 1 || size > 1 << 16) return 0;
  const bool list = (data[0] & 1) != 0;
  const bool onFile = (data[0] & 2) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = fuzz::Folder().dictionary();
  Error error;
  std::optional<Dictionary> dictionary;
  if (onFile) {
    fuzz::ReplaceFile(file, fuzz::ImageBytes(fuzz::Image(0)), false);
    dictionary = Dictionary::Open(file, &error);
  } else {
    const std::string_view image = fuzz::ImageBytes(fuzz::Image(0));
    dictionary = Dictionary::Attach(image.data(), image.size(), &error);
  }
  fuzz::Require(dictionary.has_value(), "the dictionary opens");
  WatchedDictionary watched(std::move(*dictionary), onFile ? file : "(memory)");
  PersonalWords personal(watched.dictionary().codePage());
  const int outFd = ::memfd_create("velk-fuzz-out", MFD_CLOEXEC);
  fuzz::Require(outFd >= 0, "a file in memory for the answers");
  const std::vector<std::string_view> pieces = fuzz::Pieces(text, onFile);
  {
    Output out(outFd);
    StreamOutput answers(out);
    IspellSession session(watched, personal, {fuzz::Folder().list(), false}, {}, answers);
    for (std::size_t i = 0; i < pieces.size() && !session.lost(); ++i) {
      // Sizes differ, so that a rewrite in place is seen whenever it lands.
      if (i > 0) fuzz::ReplaceFile(file, fuzz::ImageBytes(fuzz::Image(i % 2)), i % 4 < 2);
      LineReader reader(fuzz::MemoryFile(pieces[i]), "(fuzz)", true);
      ReaderInput input(reader);
      if (list) {
        session.List(input);
      } else {
        session.Pipe(input);
      }
    }
    out.Flush();
    fuzz::Require(!session.lost(), "a dictionary replaced by a whole one is never lost");
  }
  const std::string answers = fuzz::Contents(outFd);
  ::close(outFd);
  if (list) {
    // Unknown words, one per line: never an empty one.
    fuzz::Require(answers.empty() || answers.back() == '\n', "the list ends its last line");
    fuzz::Require(answers.find("\n\n") == std::string::npos && !answers.starts_with("\n"),
                  "no listed word is empty");
    return 0;
  }
  // Each piece is a pipe of its own, which starts with the banner.
  const std::string banner = IspellBanner();
  fuzz::Require(answers.starts_with(banner + "\n"), "the pipe starts with its banner");
  std::size_t lines = 0, blanks = 0;
  for (const std::string_view piece : pieces) {
    for (const char c : piece) lines += c == '\n';
    if (!piece.empty() && piece.back() != '\n') ++lines;
  }
  std::string_view rest = answers;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    fuzz::Require(end != std::string_view::npos, "every answer line ends");
    const std::string_view line = rest.substr(0, end);
    fuzz::Require(line == banner || fuzz::AnswerLine(line),
                  "every line is an answer of the protocol");
    blanks += line.empty();
    rest.remove_prefix(end + 1);
  }
  fuzz::Require(blanks <= lines, "no more answers than lines");
  return 0;
}
