// What the searches list, taken from the engine, and the same worked out by brute force over
// a word list, independently of the trie walks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "velk/dictionary.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk::test {

// One line of the results box: a word and its distance.
struct Listed {
  std::string word;
  int distance = 0;
  bool operator==(const Listed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Listed& listed);

using Listing = std::vector<Listed>;

// The list in the results box's order, which must be consistent; the list is emptied.
Listing TakeListing(SuggestionList& list);

// listing as "word:distance" for each entry, space-separated, the words in UTF-8 from page.
std::string ShownListing(const Listing& listing, const CodePage& page);

// What a search on dictionary lists, through a suggestion list of its own.
Listing CloseSpellingsOf(const Dictionary& dictionary, const std::string& query,
                         CaseMode mode = CaseMode::kEitherCase);
Listing MatchesOf(const Dictionary& dictionary, const std::string& pattern,
                  CaseMode mode = CaseMode::kEitherCase);

// The number of entries in the list's chain.
int ChainLength(const SuggestionList& list);

// The lowest cost of turning query into word by one-byte edits, no byte of word inserted
// after the last query byte is used; bytes match when equal, or (either case) when their
// lower cases in codePage are. A large number for an empty query.
int CloseDistance(const std::string& query, const std::string& word, CaseMode mode,
                  const CodePage& codePage = CodePage::Windows1252());

// Whether the pattern ("?" one byte, "*" any run, "+" one or more) matches the whole word.
bool PatternMatches(const std::string& pattern, const std::string& word, CaseMode mode,
                    const CodePage& codePage = CodePage::Windows1252());

// The listings the searches must give for a dictionary of these words (bytes of codePage).
Listing CloseSpellingsByBruteForce(const std::vector<std::string>& words, const std::string& query,
                                   CaseMode mode,
                                   const CodePage& codePage = CodePage::Windows1252());
Listing MatchesByBruteForce(const std::vector<std::string>& words, const std::string& pattern,
                            CaseMode mode, const CodePage& codePage = CodePage::Windows1252());

}  // namespace velk::test
