#include "cli_support/dictionary_choice.h"

#include <cstdio>
#include <cstdlib>

#include "cli_support/cli_support.h"
#include "cli_support/remembered_dictionary.h"
#include "velk/dictionary_lookup.h"

namespace velk::cli {
namespace {

struct NamedPath {
  std::string path;
  std::string origin;
};

// The dictionary of the user's locale, else English, else any; says on standard error when
// it is not the locale's, and why it stands in when the caller gives a reason.
std::optional<NamedPath> DefaultPath(const std::vector<std::string>& folders,
                                     const std::string& insteadOf) {
  Error error;
  std::optional<DefaultChoice> choice = DefaultDictionary(folders, &error);
  if (!choice) {
    Trouble(insteadOf.empty() ? error.message + "; give -d DICT or set VELK_DICTIONARY"
                              : insteadOf + "; " + error.message);
    return std::nullopt;
  }
  if (!insteadOf.empty()) {
    Note(insteadOf + "; using " + choice->path);
  } else if (!choice->note.empty()) {
    Note(choice->note);
  }
  return NamedPath{choice->path, ""};
}

// What a name means: a path, an installed dictionary's file name or a language.
std::optional<NamedPath> Resolve(const std::string& name, const std::string& origin,
                                 const std::vector<std::string>& folders) {
  Error error;
  std::optional<std::string> path = FindDictionary(name, folders, &error);
  if (!path) {
    Trouble(error.message + origin);
    return std::nullopt;
  }
  return NamedPath{*path, origin};
}

std::optional<NamedPath> ChoosePath(const ParsedOptions& options, const std::string* operand) {
  const std::vector<std::string> folders = DictionaryFolders();
  if (operand != nullptr) return Resolve(*operand, "", folders);
  if (options.Has(kDictOption)) return Resolve(options.Value(kDictOption), "", folders);
  if (const char* env = std::getenv("VELK_DICTIONARY"); env && *env) {
    return Resolve(env, " (named by VELK_DICTIONARY)", folders);
  }
  const RememberedDictionary remembered = FindRememberedDictionary();
  if (remembered.path.empty()) return DefaultPath(folders, "");
  // A remembered dictionary may have been removed since: the default stands in for it.
  const std::string origin = " (named by " + remembered.settingsFile + ")";
  Error error;
  std::optional<std::string> path = FindDictionary(remembered.path, folders, &error);
  if (path && Dictionary::Open(*path, &error)) return NamedPath{*path, origin};
  const std::string shown = path ? *path + origin + ": " + error.message
                                 : error.message.substr(0, error.message.find(';')) + origin;
  return DefaultPath(folders, shown);
}

}  // namespace

std::optional<ChosenDictionary> OpenChosenDictionary(const ParsedOptions& options,
                                                     const std::string* operand) {
  std::optional<NamedPath> named = ChoosePath(options, operand);
  if (!named) return std::nullopt;
  Error error;
  std::optional<Dictionary> dictionary = Dictionary::Open(named->path, &error);
  if (!dictionary) {
    Trouble(named->path + named->origin + ": " + error.message);
    return std::nullopt;
  }
  const CaseMode mode = options.Has(kCaseOption) ? CaseMode::kExactCase : CaseMode::kEitherCase;
  return ChosenDictionary{std::move(*dictionary), named->path, named->origin, mode};
}

bool StillUnchanged(const ChosenDictionary& chosen) {
  if (chosen.dictionary.Unchanged(nullptr)) return true;
  Trouble(chosen.path + ": the file changed during the search; the results may be wrong");
  return false;
}

void SayStopped(std::size_t found) {
  std::fprintf(stderr, "%s: Stopped by interrupt: %zu word%s found so far\n", ProgramName(), found,
               found == 1 ? "" : "s");
}

int SearchEndStatus(const ChosenDictionary& chosen, bool interrupted, bool found) {
  if (!StillUnchanged(chosen)) return kExitTrouble;
  if (interrupted) return kExitInterrupted;
  return found ? kExitFound : kExitNotFound;
}

}  // namespace velk::cli
