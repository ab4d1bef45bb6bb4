#include "textcheck/language_checker.h"

#include "velk/corrections.h"
#include "velk/personal_list.h"

namespace velk::cli {

std::unique_ptr<LanguageChecker> LanguageChecker::Open(const std::string& path, std::string* error,
                                                       const SkippedLine& skipped) {
  Error opened;
  std::optional<Dictionary> dictionary = Dictionary::Open(path, &opened);
  if (!dictionary) {
    *error = path + ": " + opened.message;
    return nullptr;
  }
  return Create(std::move(*dictionary), path, error, skipped);
}

std::unique_ptr<LanguageChecker> LanguageChecker::Create(Dictionary dictionary, std::string path,
                                                         std::string* error,
                                                         const SkippedLine& skipped) {
  std::unique_ptr<LanguageChecker> checker(
      new LanguageChecker(std::move(dictionary), std::move(path)));
  const std::string& list = checker->personalPath_;
  if (!list.empty() &&
      (!ReadPersonalList(list, true, &checker->personal_, error, skipped) ||
       !ReadPersonalList(SharedPersonalList(list), true, &checker->personal_, error, skipped))) {
    return nullptr;
  }
  return checker;
}

LanguageChecker::LanguageChecker(Dictionary dictionary, std::string path)
    : dictionary_(std::move(dictionary), std::move(path)),
      personalPath_(DefaultPersonalList(dictionary_.dictionary(), dictionary_.path())),
      personal_(dictionary_.dictionary().codePage()),
      words_(false) {
  Attach();
}

void LanguageChecker::Attach() {
  const Dictionary& dictionary = dictionary_.dictionary();
  personal_.UseCodePage(dictionary.codePage());
  speller_.emplace(dictionary, CaseMode::kProseCase, personal_);
  corrections_.emplace(dictionary, kDefaultCorrectionCount, std::stop_token());
}

bool LanguageChecker::Known(std::string_view word) {
  words_.StartLine();
  words_.Split(word, &found_);
  for (const TextWord& each : found_) {
    speller_->UnknownParts(each, &parts_);
    if (!parts_.empty()) return false;
  }
  return true;
}

void LanguageChecker::UnknownWords(std::string_view line, std::vector<TextWord>* unknown) {
  unknown->clear();
  words_.StartLine();
  words_.Split(line, &found_);
  for (const TextWord& each : found_) {
    speller_->UnknownParts(each, &parts_);
    unknown->insert(unknown->end(), parts_.begin(), parts_.end());
  }
}

const std::vector<std::string>& LanguageChecker::CorrectionsFor(std::string_view word) {
  return corrections_->For(word);
}

void LanguageChecker::AddToSession(std::string_view word) {
  if (PersonalWordProblem(word).empty()) personal_.Add(word, false);
}

bool LanguageChecker::AddToPersonal(std::string_view word, std::string* error) {
  if (personalPath_.empty()) {
    *error = "no personal list: the user has no home folder";
    return false;
  }
  if (const std::string problem = PersonalWordProblem(word); !problem.empty()) {
    *error = "cannot add a word: " + problem;
    return false;
  }
  personal_.Add(word, true);
  return SavePersonalList(personalPath_, true, &personal_, error);
}

}  // namespace velk::cli
