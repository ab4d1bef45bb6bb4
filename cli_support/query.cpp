#include "cli_support/query.h"

#include "cli_support/cli_support.h"

namespace velk::cli {

std::string QueryTooLong(std::string_view what, std::size_t bytes) {
  return "the " + std::string(what) + " has " + std::to_string(bytes) +
         " bytes in the code page; at most " + std::to_string(kMaxWordBytes) + " are allowed";
}

bool QueryBytes(const ChosenDictionary& chosen, std::string_view command, std::string_view utf8,
                std::string_view what, std::string* bytes) {
  if (const std::string problem = TextProblem(what, utf8); !problem.empty()) {
    UsageError(command, problem);
    return false;
  }
  *bytes = chosen.dictionary.codePage().FromUtf8(utf8);
  if (bytes->size() <= kMaxWordBytes) return true;
  UsageError(command, QueryTooLong(what, bytes->size()));
  return false;
}

}  // namespace velk::cli
