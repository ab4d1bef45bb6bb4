// The dictionary folders, what they hold, and the choice among it by name or language.
#include "velk/dictionary_lookup.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "platform/program_folder.h"
#include "velk/dictionary.h"

namespace velk {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSuffix = ".bin";

std::string UserFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && *data == '/') return std::string(data) + "/velk/dictionaries";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::string(home) + "/.local/share/velk/dictionaries";
  return {};
}

std::vector<std::string> SystemFolders() {
  std::vector<std::string> folders;
  if (const char* dirs = std::getenv("VELK_DICTIONARY_DIR"); dirs != nullptr && *dirs) {
    std::stringstream stream(dirs);
    for (std::string folder; std::getline(stream, folder, ':');) {
      if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
  }
  // Relative to the program first, so that a moved install and the build tree find theirs.
  if (const std::string program = RunningProgramFolder(); !program.empty()) {
    folders.push_back(program + "/" VELK_DATA_FROM_BIN);
  }
  folders.push_back(VELK_INSTALL_DICTIONARY_DIR);
  return folders;
}

// "english (en), french (fr)": what a user may name instead.
std::string Listing(const std::vector<InstalledDictionary>& installed) {
  std::string list;
  for (const InstalledDictionary& each : installed) {
    if (!list.empty()) list += ", ";
    list += each.name;
    if (!each.languageTag.empty()) list += " (" + each.languageTag + ")";
  }
  return list;
}

Error NoSuchDictionary(std::string message, const std::vector<InstalledDictionary>& installed) {
  message += installed.empty() ? "; no dictionary is installed"
                               : "; the installed ones: " + Listing(installed);
  return {ErrorCode::kNoSuchDictionary, std::move(message)};
}

// The closest dictionary of language, or null; ties go to the first by name.
const InstalledDictionary* ClosestOfLanguage(std::string_view language,
                                             const std::vector<InstalledDictionary>& installed) {
  const InstalledDictionary* best = nullptr;
  int bestCloseness = 0;
  for (const InstalledDictionary& each : installed) {
    const int closeness = LanguageCloseness(language, each.languageTag);
    if (closeness > bestCloseness) {
      best = &each;
      bestCloseness = closeness;
    }
  }
  return best;
}

}  // namespace

std::vector<std::string> DictionaryFolders() {
  std::vector<std::string> candidates = SystemFolders();
  if (std::string user = UserFolder(); !user.empty()) candidates.insert(candidates.begin(), user);
  std::vector<std::string> folders;
  std::set<fs::path> seen;
  for (const std::string& folder : candidates) {
    std::error_code ec;
    // The same folder by two paths ("/usr/bin/../share/velk" and "/usr/share/velk") once.
    const fs::path canonical = fs::weakly_canonical(folder, ec);
    if (seen.insert(ec ? fs::path(folder) : canonical).second) {
      folders.push_back(ec ? folder : canonical.string());
    }
  }
  return folders;
}

std::vector<InstalledDictionary> InstalledDictionaries(const std::vector<std::string>& folders) {
  std::map<std::string, InstalledDictionary> byName;
  for (const std::string& folder : folders) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      const fs::path& path = entry.path();
      if (path.extension() != kSuffix || !entry.is_regular_file(ec)) continue;
      const std::string name = path.stem().string();
      if (byName.count(name) != 0) continue;
      std::optional<Dictionary> dictionary = Dictionary::Open(path.string(), nullptr);
      if (!dictionary) continue;
      byName[name] = {path.string(), name, std::string(dictionary->languageTag()),
                      std::string(dictionary->languageName())};
    }
  }
  std::vector<InstalledDictionary> installed;
  for (auto& [name, each] : byName) installed.push_back(std::move(each));
  return installed;
}

std::optional<std::string> FindDictionary(std::string_view name,
                                          const std::vector<std::string>& folders, Error* error) {
  std::error_code ec;
  if (name.find('/') != std::string_view::npos || fs::exists(fs::path(name), ec)) {
    return std::string(name);
  }
  // By file name without opening every dictionary for its language.
  std::string file(name);
  if (!file.ends_with(kSuffix)) file += kSuffix;
  for (const std::string& folder : folders) {
    const fs::path path = fs::path(folder) / file;
    if (!name.empty() && fs::is_regular_file(path, ec)) return path.string();
  }
  const std::vector<InstalledDictionary> installed = InstalledDictionaries(folders);
  if (const InstalledDictionary* closest = ClosestOfLanguage(name, installed)) {
    return closest->path;
  }
  if (error != nullptr) {
    *error = NoSuchDictionary("no dictionary named '" + std::string(name) + "'", installed);
  }
  return std::nullopt;
}

std::optional<DefaultChoice> DefaultDictionary(const std::vector<std::string>& folders,
                                               Error* error) {
  const std::vector<InstalledDictionary> installed = InstalledDictionaries(folders);
  const std::string locale = LocaleLanguage();
  if (!locale.empty()) {
    if (const InstalledDictionary* closest = ClosestOfLanguage(locale, installed)) {
      return DefaultChoice{closest->path, ""};
    }
  }
  const InstalledDictionary* chosen = ClosestOfLanguage("en", installed);
  if (chosen == nullptr && !installed.empty()) chosen = &installed.front();
  if (chosen == nullptr) {
    std::string looked;
    for (const std::string& folder : folders) looked += (looked.empty() ? "" : ", ") + folder;
    if (error != nullptr) {
      *error = {ErrorCode::kNoSuchDictionary, "no dictionary is installed (in " + looked + ")"};
    }
    return std::nullopt;
  }
  std::string note;
  if (!locale.empty()) {
    note =
        "no dictionary of the locale's language " + locale + " is installed; using " + chosen->name;
  } else if (LanguageCloseness("en", chosen->languageTag) == 0) {
    note = "no English dictionary is installed; using " + chosen->name;
  }
  return DefaultChoice{chosen->path, note};
}

}  // namespace velk
