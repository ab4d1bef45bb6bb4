/*
 * Turns the ordered suggestions into a count in the heading and one UTF-8 text, which replaces the
 * box's contents in a single call.
 */
#include "shell/show_suggestions.h"

#include <string>

#include "engine/suggestion_list.h"
#include "velk/code_page.h"
#include "shell/error_box.h"
#include "shell/search_form.h"

namespace velk {

void ShowSuggestions() {
  const OrderedSuggestions ordered = OrderSuggestions();
  resultsGroup->setTitle(QStringLiteral("Results (%1)").arg(ordered.number_suggestions));
  // A zero count with entries present is no empty list: it goes on to be reported.
  if (ordered.number_suggestions == 0 && ordered.entries.empty()) return;
  if (!ordered.Consistent()) {
    ReportInternalError(QStringLiteral("number_suggestions != inserted_count"));
  }
  std::string text;
  for (const Suggestion* entry : ordered.entries) {
    AppendCodePageAsUtf8(entry->word, text);
    text.push_back('\n');
  }
  resultsBox->setPlainText(QString::fromStdString(text));
}

}  // namespace velk
