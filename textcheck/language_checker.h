// One language's checking as a program that checks other programs' text needs it: the
// dictionary found by name or language, its personal list, known words, corrections, and
// words added for the session or to the list. The Enchant provider and the language server
// each keep one per language they are asked for. They run as long as the programs that load
// or start them, so every answer goes through Answer, which notices a replaced file.
#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "textcheck/watched_dictionary.h"
#include "velk/dictionary.h"
#include "velk/offered_corrections.h"
#include "velk/personal_list.h"
#include "velk/spelling.h"
#include "velk/text_words.h"

namespace velk::cli {

class LanguageChecker {
 public:
  // Opens the dictionary at path, with the personal list of its language (missing: empty).
  // Nothing, with the reason in *error, when the dictionary or the list cannot be read. Lines
  // of the list that hold no word are told to skipped.
  static std::unique_ptr<LanguageChecker> Open(const std::string& path, std::string* error,
                                               const SkippedLine& skipped);
  // The same for a dictionary open already.
  static std::unique_ptr<LanguageChecker> Create(Dictionary dictionary, std::string path,
                                                 std::string* error, const SkippedLine& skipped);

  LanguageChecker(const LanguageChecker&) = delete;
  LanguageChecker& operator=(const LanguageChecker&) = delete;

  // Runs compose, which asks Known, UnknownWords or CorrectionsFor, on the dictionary as its
  // file is now (WatchedDictionary::Answer): a file changed or replaced since it was opened is
  // opened anew first, the personal words and the words of the session staying, and then
  // reloaded() runs. False with the reason in *error ("PATH: changed, and no longer opens:
  // REASON") when the file no longer opens.
  template <typename Compose, typename Reloaded>
  bool Answer(Compose&& compose, Reloaded&& reloaded, std::string* error) {
    Error why;
    const auto attach = [&] {
      Attach();
      reloaded();
    };
    if (dictionary_.Answer(compose, attach, &why)) return true;
    *error = dictionary_.LostMessage(why);
    return false;
  }

  // Whether a word a client cut from its text (UTF-8) is known, as velk-cli spell judges the
  // same word in running text: a token that spell skips (a number, a name with a digit, a
  // URL) is known, and a hyphenated word is known when the whole or each part is.
  bool Known(std::string_view word);
  // The unknown parts of the words of one line of text, in order, with their places.
  void UnknownWords(std::string_view line, std::vector<TextWord>* unknown);
  // The corrections of word, the likely one first; valid until the next call.
  const std::vector<std::string>& CorrectionsFor(std::string_view word);

  // Accepts word for the life of this checker.
  void AddToSession(std::string_view word);
  // Adds word to the personal list and saves it, keeping the words that another program
  // saved there meanwhile; false with the reason in *error.
  bool AddToPersonal(std::string_view word, std::string* error);

  const std::string& path() const { return dictionary_.path(); }

 private:
  LanguageChecker(Dictionary dictionary, std::string path);
  // The speller and corrections of the dictionary as it is now.
  void Attach();

  WatchedDictionary dictionary_;
  std::string personalPath_;
  PersonalWords personal_;
  std::optional<Speller> speller_;
  std::optional<Corrections> corrections_;
  TextWords words_;
  std::vector<TextWord> found_;
  std::vector<TextWord> parts_;
};

}  // namespace velk::cli
