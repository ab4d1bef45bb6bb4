#include "velk/personal_list.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_set>

#include "platform/file_lock.h"
#include "platform/file_write.h"
#include "velk/spelling.h"

namespace velk::cli {
namespace {

namespace fs = std::filesystem;

// How long a save waits for another session's save to end.
constexpr auto kLockWait = std::chrono::seconds(10);

std::string Reason(const std::string& path, const std::string& what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

// The user's home folder: $HOME when it is absolute, else the account's; empty when neither.
fs::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return home;
  const passwd* account = getpwuid(getuid());
  if (account != nullptr && account->pw_dir != nullptr && *account->pw_dir == '/') {
    return account->pw_dir;
  }
  return {};
}

// The name of dictionary's list: its language's tag, else its file's own name.
std::string ListLanguage(const Dictionary& dictionary, const std::string& dictionaryPath) {
  const std::string_view tag = dictionary.languageTag();
  if (!tag.empty()) return std::string(tag);
  const std::string stem = fs::path(dictionaryPath).stem().string();
  return stem.empty() || stem == "." || stem == ".." ? "default" : stem;
}

// The whole regular file open at fd (called path) into *text; false with the reason.
bool ReadListFile(int fd, const std::string& path, std::string* text, std::string* error) {
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    *error = Reason(path, "cannot read");
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    *error = path + ": not a regular file";
    return false;
  }
  const std::string tooLarge = path + ": larger than a personal word list may be (" +
                               std::to_string(kMaxPersonalListBytes >> 20) + " MiB)";
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxPersonalListBytes) {
    *error = tooLarge;
    return false;
  }
  text->clear();
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = Reason(path, "cannot read");
      return false;
    }
    if (got == 0) break;
    if (text->size() + static_cast<std::size_t>(got) > kMaxPersonalListBytes) {
      *error = tooLarge;
      return false;
    }
    text->append(buffer, static_cast<std::size_t>(got));
  }
  if (const std::size_t nul = text->find('\0'); nul != std::string::npos) {
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text->begin(), text->begin() + nul, '\n'));
    *error = path + ": not a word list: line " + std::to_string(line) + " holds a NUL byte";
    return false;
  }
  return true;
}

// Calls visit(line, number) for each line of text, without its line end.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    visit(line, ++number);
  }
}

}  // namespace

std::string DefaultPersonalList(const Dictionary& dictionary, const std::string& dictionaryPath) {
  const char* data = std::getenv("XDG_DATA_HOME");
  fs::path folder;
  if (data != nullptr && *data == '/') {
    folder = data;
  } else {
    folder = HomeFolder();
    if (folder.empty()) return "";
    folder /= ".local/share";
  }
  return (folder / "velk" / ("personal-words." + ListLanguage(dictionary, dictionaryPath)))
      .string();
}

std::string SharedPersonalList(const std::string& languageList) {
  return (fs::path(languageList).parent_path() / "personal-words").string();
}

bool ReadPersonalList(const std::string& path, bool missingIsEmpty, PersonalWords* words,
                      std::string* error, const SkippedLine& skipped) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT && missingIsEmpty) return true;
    *error = Reason(path, "cannot open");
    return false;
  }
  std::string text;
  const bool read = ReadListFile(fd, path, &text, error);
  close(fd);
  if (!read) return false;
  ForEachLine(text, [&](std::string_view line, std::size_t number) {
    if (const std::string problem = PersonalWordProblem(line); !problem.empty()) {
      skipped(path + ":" + std::to_string(number) + ": " + problem + "; skipped");
    } else if (!line.empty()) {
      words->AddListed(line);
    }
  });
  return true;
}

bool SavePersonalList(const std::string& path, bool createFolder, PersonalWords* words,
                      std::string* error) {
  if (words->unsaved().empty()) return true;
  if (createFolder) {
    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (fs::create_directories(folder, ec); ec) {
      *error = folder.string() + ": cannot create the folder: " + ec.message();
      return false;
    }
  }
  const int fd = OpenLockedFile(path, kLockWait, error);
  if (fd < 0) return false;
  std::string text;
  bool saved = ReadListFile(fd, path, &text, error);
  if (saved) {
    std::unordered_set<std::string> listed;
    ForEachLine(text, [&](std::string_view line, std::size_t) {
      if (line.empty() || !PersonalWordProblem(line).empty()) return;
      listed.insert(NormalizedNfc(line));
    });
    std::string added;
    for (const std::string& word : words->unsaved()) {
      if (listed.insert(word).second) added.append(word).push_back('\n');
    }
    if (!added.empty() && !text.empty() && text.back() != '\n') text.push_back('\n');
    text += added;
    if (text.size() > kMaxPersonalListBytes) {
      *error = path + ": would grow larger than a personal word list may be";
      saved = false;
    } else if (!added.empty()) {
      saved = WriteFileAtomically(path, text.data(), text.size(), error);
    }
  }
  close(fd);  // after the file is replaced, so that the next save reads what this one wrote
  if (saved) words->MarkSaved();
  return saved;
}

}  // namespace velk::cli
