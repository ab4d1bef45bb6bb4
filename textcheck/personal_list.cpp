#include "textcheck/personal_list.h"

#include <cstdlib>
#include <filesystem>

namespace velk::cli {

std::string DefaultPersonalList(const Dictionary& dictionary, const std::string& dictionaryPath) {
  namespace fs = std::filesystem;
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path folder;
  if (data != nullptr && *data == '/') {
    folder = data;
  } else if (home != nullptr && *home == '/') {
    folder = fs::path(home) / ".local/share";
  } else {
    return {};
  }
  std::string language(dictionary.languageTag());
  if (language.empty()) language = fs::path(dictionaryPath).stem().string();
  if (language.empty() || language == "." || language == "..") language = "default";
  return (folder / "velk" / ("personal-words." + language)).string();
}

}  // namespace velk::cli
