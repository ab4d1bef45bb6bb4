#include "cli_support/remembered_dictionary.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/file_map.h"
#include "velk/code_page.h"

namespace velk::cli {
namespace {

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Undoes the settings file's quoting and escapes: "..." runs, \\ \" \n \t \r \xHHHH.
std::string Unescape(std::string_view raw) {
  // Blanks around the value are not part of it; blanks inside quotes are.
  const size_t first = raw.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  raw = raw.substr(first, raw.find_last_not_of(" \t") + 1 - first);
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char ch = raw[i];
    if (ch == '"') {
      continue;  // quotes only keep blanks and commas in
    } else if (ch == '\\' && i + 1 < raw.size()) {
      const char e = raw[++i];
      switch (e) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 'x': {
          char32_t u = 0;
          size_t k = i + 1;
          for (; k < raw.size() && k < i + 5 && HexValue(raw[k]) >= 0; ++k) {
            u = u * 16 + static_cast<char32_t>(HexValue(raw[k]));
          }
          i = k - 1;
          AppendUtf8(u, out);
          break;
        }
        default:
          out.push_back(e);
      }
    } else {
      out.push_back(ch);
    }
  }
  if (out.rfind("@@", 0) == 0) out.erase(0, 1);  // a leading '@' is doubled when written
  return out;
}

// Far more than any settings file of ours holds.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// The value in the settings file at path; empty when it is missing or no regular file (a
// FIFO would make an ordinary read wait for a writer).
std::string ValueInFile(const std::string& path) {
  std::string text(kMaxSettingsBytes, '\0');
  const long read = ReadFileStart(path.c_str(), text.data(), text.size(), nullptr);
  if (read <= 0) return {};
  text.resize(static_cast<std::size_t>(read));
  return IniGeneralValue(text, "dicname");
}

std::vector<std::string> SplitColons(const std::string& s) {
  std::vector<std::string> parts;
  std::stringstream stream(s);
  std::string part;
  while (std::getline(stream, part, ':')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

std::string IniGeneralValue(std::string_view ini, std::string_view key) {
  bool inGeneral = true;  // keys before any section header belong to [General]
  size_t start = 0;
  while (start < ini.size()) {
    size_t end = ini.find('\n', start);
    if (end == std::string_view::npos) end = ini.size();
    std::string_view line = ini.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    line.remove_prefix(first);
    if (line.front() == '[') {
      inGeneral = line.substr(0, 9) == "[General]";
      continue;
    }
    const size_t eq = line.find('=');
    if (!inGeneral || eq == std::string_view::npos) continue;
    std::string_view name = line.substr(0, eq);
    name.remove_suffix(name.size() - (name.find_last_not_of(" \t") + 1));
    if (name == key) return Unescape(line.substr(eq + 1));
  }
  return {};
}

RememberedDictionary FindRememberedDictionary() {
  std::string userDir;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    userDir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    userDir = std::string(home) + "/.config";
  }
  std::vector<std::string> files;
  if (!userDir.empty()) files.push_back(userDir + "/Velk/Velk.conf");
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  for (const auto& dir : SplitColons(dirs && *dirs ? dirs : "/etc/xdg")) {
    files.push_back(dir + "/Velk/Velk.conf");
  }
  for (const std::string& file : files) {
    if (std::string path = ValueInFile(file); !path.empty()) return {path, file};
  }
  return {};
}

}  // namespace velk::cli
