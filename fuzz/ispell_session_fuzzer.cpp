// Fuzz target: velk-ispell's reader of commands and text (ispell -a, and -l) on arbitrary
// input, as an editor or a stray file could send it. The session ends, and every line it
// answers has the protocol's shape: the banner first, then "*", "& WORD COUNT OFFSET: ...",
// "# WORD OFFSET" or the blank line that ends an answer, and no more blank lines than lines
// were sent.
//
// Input: byte 0 the mode (bit 0: -l instead of -a), then the text on standard input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "builder/dictionary_builder.h"
#include "cli_support/line_reader.h"
#include "cli_support/output.h"
#include "cli_support/watched_dictionary.h"
#include "fuzz/fuzz_require.h"
#include "textcheck/ispell_session.h"
#include "velk/spelling.h"

namespace velk::fuzz {
namespace {

// A small dictionary, built once: its image outlives every session.
const std::vector<std::uint32_t>& Image() {
  static const std::vector<std::uint32_t> image = [] {
    std::vector<std::uint32_t> built;
    BuildStats stats;
    Error error;
    BuildDictionaryImage({"cat", "dog", "the", "well", "known", "Paris", "na\xEFve", "caf\xE9"},
                         &built, &stats, &error, CodePage::Windows1252());
    return built;
  }();
  return image;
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

 private:
  std::filesystem::path folder_;
};

const std::string& PersonalPath() {
  static const PersonalFolder folder;
  static const std::string path = folder.list();
  return path;
}

// A file in memory holding bytes, read from its start.
int MemoryFile(std::string_view bytes) {
  const int fd = ::memfd_create("velk-fuzz", MFD_CLOEXEC);
  Require(fd >= 0, "a file in memory");
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    Require(n > 0, "writing the file in memory");
    done += static_cast<std::size_t>(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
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
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::uint32_t>& image = fuzz::Image();
  Error error;
  std::optional<Dictionary> dictionary =
      Dictionary::Attach(image.data(), image.size() * sizeof image[0], &error);
  fuzz::Require(dictionary.has_value(), "the dictionary opens");
  WatchedDictionary watched({std::move(*dictionary), "(memory)", "", CaseMode::kProseCase});
  PersonalWords personal(watched.dictionary().codePage());
  const int outFd = ::memfd_create("velk-fuzz-out", MFD_CLOEXEC);
  fuzz::Require(outFd >= 0, "a file in memory for the answers");
  {
    Output out(outFd);
    IspellSession session(watched, personal, fuzz::PersonalPath(), {}, out);
    LineReader input(fuzz::MemoryFile(text), "(fuzz)", true);
    if (list) {
      session.List(input);
    } else {
      session.Pipe(input);
    }
    out.Flush();
    fuzz::Require(!session.lost(), "a dictionary in memory is never lost");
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
  const std::string banner = IspellBanner() + "\n";
  fuzz::Require(answers.starts_with(banner), "the pipe starts with its banner");
  std::size_t lines = 0, blanks = 0;
  for (const char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;
  std::string_view rest = std::string_view(answers).substr(banner.size());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    fuzz::Require(end != std::string_view::npos, "every answer line ends");
    const std::string_view line = rest.substr(0, end);
    fuzz::Require(fuzz::AnswerLine(line), "every line is an answer of the protocol");
    blanks += line.empty();
    rest.remove_prefix(end + 1);
  }
  fuzz::Require(blanks <= lines, "no more answers than lines");
  return 0;
}
