// Words known beside the dictionary's: a personal list and words accepted for the session,
// looked up with the dictionary's case rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "velk/code_page.h"
#include "velk/dictionary.h"
#include "velk/search.h"

namespace velk::cli {

// The most characters a personal word may have: as many as a dictionary word's bytes.
inline constexpr std::size_t kMaxPersonalWordCharacters = kMaxWordBytes;

// Why word (UTF-8) cannot be a personal word ("not valid UTF-8 (byte 0xE9 at offset 3)",
// "holds a NUL byte", "is longer than 255 characters"); empty when it can.
std::string PersonalWordProblem(std::string_view word);

// Text in Unicode's normal form C (composed: e and U+0301 become é).
std::string NormalizedNfc(std::string_view utf8);

// The words follow the dictionary's case rule through small dictionaries of their own. They
// are kept in levels of doubling size (a new word makes a level of one, and equal neighbours
// merge), so adding a word and then looking one up costs about the word's own length, however
// long the list. A word with a character the code page lacks matches only as written, and so
// do the words of a level whose graph does not fit the dictionary format.
class PersonalWords {
 public:
  explicit PersonalWords(const CodePage& page) : page_(&page) {}

  // Holds the words in page from now on, for a dictionary that was opened anew.
  void UseCodePage(const CodePage& page);

  // Adds word (UTF-8, without a PersonalWordProblem) for this session, or (forList) also to
  // the words that the next save puts in the list.
  void Add(std::string_view word, bool forList);
  // Adds a word that the list on disk holds already.
  void AddListed(std::string_view word) { Insert(NormalizedNfc(word)); }
  // The words added to the list since the last MarkSaved, each once, in the order they came
  // (NFC).
  const std::vector<std::string>& unsaved() const { return unsaved_; }
  void MarkSaved();

  bool Holds(std::string_view utf8, CaseMode rule) const;

 private:
  struct Level {
    std::size_t words = 0;
    std::vector<std::uint32_t> image;
    Dictionary dictionary;
  };
  void Insert(std::string word);
  // Gives the pending words a level of their own and merges levels that are no larger.
  void Settle() const;

  const CodePage* page_;
  std::vector<std::string> unsaved_;
  std::unordered_set<std::string> unsavedSet_;
  mutable std::unordered_set<std::string> asWritten_;  // UTF-8 words matched only as written
  mutable std::vector<std::string> pending_;           // code-page bytes not yet in a level
  mutable std::vector<Level> levels_;                  // sizes strictly falling
};

}  // namespace velk::cli
