#include "shell/result_order.h"

#include <string>

#include "collation/alphabetical_order.h"

namespace velk {

SearchRunner::Ordering ResultOrdering(const Dictionary& dictionary, bool alphabetical) {
  if (!alphabetical) return [](const SuggestionList& list) { return list.OrderSuggestions(); };
  return [codePage = dictionary.codePage(),
          tag = std::string(dictionary.languageTag())](const SuggestionList& list) {
    OrderedSuggestions ordered = list.OrderSuggestions();
    OrderAlphabetically(ordered.entries, codePage, tag, nullptr);
    return ordered;
  };
}

}  // namespace velk
