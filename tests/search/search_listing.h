// What the searches list, taken from the engine, and the same worked out by brute force over
// a word list, independently of the trie walks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velk::test {

// One line of the results box: a word and its distance.
struct Listed {
  std::string word;
  int distance = 0;
  bool operator==(const Listed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Listed& listed);

using Listing = std::vector<Listed>;

// The suggestion list in the results box's order; the list is emptied.
Listing TakeListing();

// What a search lists with caseSensitive set so (and then back to 0).
Listing CloseSpellingsOf(const std::string& query, int caseSensitive = 0);
Listing MatchesOf(const std::string& pattern, int caseSensitive = 0);

// The number of entries in the suggestion list's chain.
int ChainLength();

// The lowest cost of turning query into word by one-byte edits, no byte of word inserted
// after the last query byte is used; bytes match when equal, or (caseSensitive 0) when their
// lower cases are. A large number for an empty query.
int CloseDistance(const std::string& query, const std::string& word, bool caseSensitive);

// Whether the pattern ("?" one byte, "*" any run, "+" one or more) matches the whole word.
bool PatternMatches(const std::string& pattern, const std::string& word, bool caseSensitive);

// The listings the searches must give for a dictionary of these words.
Listing CloseSpellingsByBruteForce(const std::vector<std::string>& words, const std::string& query,
                                   bool caseSensitive);
Listing MatchesByBruteForce(const std::vector<std::string>& words, const std::string& pattern,
                            bool caseSensitive);

}  // namespace velk::test
