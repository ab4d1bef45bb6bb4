#include "velk/personal_words.h"

#include <utility>

#include "builder/dictionary_builder.h"
#include "cli_support/query.h"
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
  Insert(NormalizedNfc(word), forList, false);
}

void PersonalWords::AddListed(std::string_view word) { Insert(NormalizedNfc(word), true, true); }

void PersonalWords::Insert(std::string word, bool forList, bool listed) {
  if (forList && listed_.insert(word).second && !listed) unsaved_.push_back(word);
  if (!known_.insert(word).second) return;
  bool lossless = true;
  std::string bytes = page_.FromUtf8(word, &lossless);
  if (!lossless || bytes.size() > static_cast<std::size_t>(kMaxWordBytes)) {
    outsidePage_.insert(std::move(word));
  } else {
    pending_.push_back(std::move(bytes));
  }
}

void PersonalWords::Settle() const {
  if (pending_.empty()) return;
  std::vector<std::string> words = std::move(pending_);
  pending_.clear();
  while (!levels_.empty() && levels_.back().words.size() <= words.size()) {
    std::vector<std::string>& merged = levels_.back().words;
    words.insert(words.end(), std::make_move_iterator(merged.begin()),
                 std::make_move_iterator(merged.end()));
    levels_.pop_back();
  }
  Level level;
  BuildStats stats;
  Error error;
  // The words passed PersonalWordProblem and the code page holds them, so the build holds.
  if (BuildDictionaryImage(words, &level.image, &stats, &error, page_)) {
    if (auto built = Dictionary::Attach(level.image.data(),
                                        level.image.size() * sizeof level.image[0], &error)) {
      level.dictionary = std::move(*built);
    }
  }
  level.words = std::move(words);
  levels_.push_back(std::move(level));
}

bool PersonalWords::Holds(std::string_view utf8, CaseMode rule) const {
  if (known_.empty()) return false;
  if (outsidePage_.count(std::string(utf8)) != 0) return true;
  Settle();
  const std::string bytes = page_.FromUtf8(utf8);
  for (const Level& level : levels_) {
    if (WordExists(level.dictionary, bytes, rule)) return true;
  }
  return false;
}

}  // namespace velk::cli
