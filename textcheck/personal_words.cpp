#include "velk/personal_words.h"

#include <optional>
#include <utility>

#include "builder/dictionary_builder.h"
#include "platform/utf8_check.h"
#include "velk/spelling.h"
#include "velk/text_words.h"

namespace velk::cli {

std::string PersonalWordProblem(std::string_view word) {
  if (const std::string problem = TextProblem("word", word); !problem.empty()) return problem;
  if (CharacterCount(word) > kMaxPersonalWordCharacters) {
    return "word is longer than " + std::to_string(kMaxPersonalWordCharacters) + " characters";
  }
  return "";
}

void PersonalWords::Add(std::string_view word, bool forList) {
  std::string normalized = NormalizedNfc(word);
  if (forList && unsavedSet_.insert(normalized).second) unsaved_.push_back(normalized);
  Insert(std::move(normalized));
}

void PersonalWords::MarkSaved() {
  unsaved_.clear();
  unsavedSet_.clear();
}

void PersonalWords::UseCodePage(const CodePage& page) {
  if (&page == page_) return;
  Settle();
  std::vector<std::string> words(asWritten_.begin(), asWritten_.end());
  for (const Level& level : levels_) {
    CallbackSink collect([&](std::string_view word, int) {
      words.push_back(page_->ToUtf8(word));
      return true;
    });
    ForEachWord(level.dictionary, collect);
  }
  levels_.clear();
  asWritten_.clear();
  page_ = &page;
  for (std::string& word : words) Insert(std::move(word));
}

void PersonalWords::Insert(std::string word) {
  bool lossless = true;
  std::string bytes = page_->FromUtf8(word, &lossless);
  if (!lossless || bytes.size() > static_cast<std::size_t>(kMaxWordBytes)) {
    asWritten_.insert(std::move(word));
  } else {
    pending_.push_back(std::move(bytes));
  }
}

void PersonalWords::Settle() const {
  if (pending_.empty()) return;
  std::vector<std::string> words = std::move(pending_);
  pending_.clear();
  // A level holds its words only in its graph: merging takes them out again.
  while (!levels_.empty() && levels_.back().words <= words.size()) {
    CallbackSink collect([&](std::string_view word, int) {
      words.emplace_back(word);
      return true;
    });
    ForEachWord(levels_.back().dictionary, collect);
    levels_.pop_back();
  }
  Level level;
  BuildStats stats;
  Error error;
  std::optional<Dictionary> built;
  if (BuildDictionaryImage(words, &level.image, &stats, &error, *page_)) {
    built =
        Dictionary::Attach(level.image.data(), level.image.size() * sizeof level.image[0], &error);
  }
  if (!built) {
    // Too many unlike words for the format's bases: they still count, as written.
    for (const std::string& word : words) asWritten_.insert(page_->ToUtf8(word));
    return;
  }
  level.dictionary = std::move(*built);
  level.words = stats.words;
  levels_.push_back(std::move(level));
}

bool PersonalWords::Holds(std::string_view utf8, CaseMode rule) const {
  Settle();
  if (!asWritten_.empty() && asWritten_.count(std::string(utf8)) != 0) return true;
  if (levels_.empty()) return false;
  const std::string bytes = page_->FromUtf8(utf8);
  for (const Level& level : levels_) {
    if (WordExists(level.dictionary, bytes, rule)) return true;
  }
  return false;
}

}  // namespace velk::cli
