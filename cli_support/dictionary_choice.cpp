#include "cli_support/dictionary_choice.h"

#include <cstdlib>

#include "cli_support/cli_support.h"
#include "cli_support/remembered_dictionary.h"

namespace velk::cli {
namespace {

struct NamedPath {
  std::string path;
  std::string origin;
};

NamedPath ChoosePath(const ParsedOptions& options, const std::string* operand) {
  if (operand != nullptr) return {*operand, ""};
  if (options.Has(kDictOption)) return {options.Value(kDictOption), ""};
  if (const char* env = std::getenv("VELK_DICTIONARY"); env && *env) {
    return {env, " (named by VELK_DICTIONARY)"};
  }
  RememberedDictionary remembered = FindRememberedDictionary();
  return {remembered.path, " (named by " + remembered.settingsFile + ")"};
}

}  // namespace

std::optional<ChosenDictionary> OpenChosenDictionary(const ParsedOptions& options,
                                                     const std::string* operand) {
  NamedPath named = ChoosePath(options, operand);
  if (named.path.empty()) {
    Trouble("no dictionary: give -d PATH or set VELK_DICTIONARY");
    return std::nullopt;
  }
  Error error;
  std::optional<Dictionary> dictionary = Dictionary::Open(named.path, &error);
  if (!dictionary) {
    Trouble(named.path + named.origin + ": " + error.message);
    return std::nullopt;
  }
  const CaseMode mode = options.Has(kCaseOption) ? CaseMode::kExactCase : CaseMode::kEitherCase;
  return ChosenDictionary{std::move(*dictionary), named.path, named.origin, mode};
}

bool StillUnchanged(const ChosenDictionary& chosen) {
  if (chosen.dictionary.Unchanged(nullptr)) return true;
  Trouble(chosen.path + ": the file changed during the search; the results may be wrong");
  return false;
}

int SearchEndStatus(const ChosenDictionary& chosen, bool interrupted, bool found) {
  if (!StillUnchanged(chosen)) return kExitTrouble;
  if (interrupted) return kExitInterrupted;
  return found ? kExitFound : kExitNotFound;
}

}  // namespace velk::cli
