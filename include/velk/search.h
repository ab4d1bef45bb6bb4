// The three queries on a dictionary: does a word exist, its close spellings, the words that
// match a pattern. Each call keeps its walk state to itself, so any number of queries may
// run at once, on one dictionary or on several.
//
// Words and queries are bytes of the dictionary's code page (Dictionary::codePage()); every
// word holds at most kMaxWordBytes (255) bytes, and a longer query finds nothing.
#pragma once

#include <cstddef>
#include <span>
#include <stop_token>
#include <string_view>
#include <utility>

#include "velk/dictionary.h"
#include "velk/export.h"

namespace velk {

// Whether letter case matters. kEitherCase lets each letter of a
// query match either case of that letter in the dictionary, independently of the others.
// kProseCase is the rule of running text, as hunspell and aspell check it: an entry in lower
// case also stands Capitalised and in capitals, a Capitalised entry also in capitals, and any
// other mixture must match exactly. WordExists applies it with a few exact lookups; the
// searches take it as kEitherCase.
enum class CaseMode { kEitherCase, kExactCase, kProseCase };

// Where a search hands the words it finds, as it finds them.
class VELK_EXPORT ResultSink {
 public:
  virtual ~ResultSink() = default;
  // word: the found word, valid during the call only; distance: its edit distance from the
  // query (0 for a pattern). Returns false to end the search: it then adds nothing more.
  virtual bool AddSuggestion(std::string_view word, int distance) = 0;
};

// A ResultSink over a callable bool(std::string_view word, int distance).
template <typename Add>
class CallbackSink final : public ResultSink {
 public:
  explicit CallbackSink(Add add) : add_(std::move(add)) {}
  bool AddSuggestion(std::string_view word, int distance) override { return add_(word, distance); }

 private:
  Add add_;
};

// Where a listing (MatchPattern, ForEachWord) hands its words a block at a time, which costs
// far less per word than a call each. The search writes each word and a NUL into the sink's
// buffer, and hands the sink the block when another word might not fit and when it ends; a
// search that stops hands over what it wrote before request_stop() returns.
class VELK_EXPORT BlockSink {
 public:
  virtual ~BlockSink() = default;
  // The buffer the search writes into, the sink's own: at least kMinBlockBytes.
  virtual std::span<char> Buffer() = 0;
  // words: the words written since the last block, at the start of the buffer, each followed
  // by a NUL (no word holds one); never empty. Returns false to end the search: it then
  // writes nothing more.
  virtual bool TakeBlock(std::string_view words) = 0;
};
inline constexpr std::size_t kMinBlockBytes = kMaxWordBytes + 1;

// True when word is a word of the dictionary, or a compound of its parts that its rules allow
// (dictionaries made from hunspell's files may hold both). Words of 0 or more than
// kMaxWordBytes bytes are none. The searches below list stored words only.
VELK_EXPORT bool WordExists(const Dictionary& dictionary, std::string_view word, CaseMode mode);

// Hands the sink every close spelling of query: the words within edit distance 1 of a query
// shorter than 7 bytes, 2 of a longer one (one-byte substitutions, deletions and insertions,
// none after the end of the query). A word may arrive more than once, with different
// distances; the lowest is its distance.
//
// Returns when done, when the sink says to end, or soon after stop is requested. Once
// request_stop() has returned on stop's source, the sink receives no word.
VELK_EXPORT void FindCloseSpellings(const Dictionary& dictionary, std::string_view query,
                                    CaseMode mode, ResultSink& sink, std::stop_token stop = {});

// How far a close-spellings search reaches: the most edits a word may be away (0 to
// kMaxReachDistance); whether a swap of two neighbouring bytes ("wierd" for "weird") counts
// as one edit rather than two; whether bytes may be inserted after the query's last one
// ("colum" for "column"), which the search above leaves out.
struct CloseSpellingsReach {
  int maxDistance = 1;
  bool swapIsOneEdit = false;
  bool insertAfterEnd = false;
};
inline constexpr int kMaxReachDistance = 2;

// As above, within the given reach: the search behind a spell checker's corrections. A
// distance outside 0 to kMaxReachDistance finds nothing.
VELK_EXPORT void FindCloseSpellingsWithin(const Dictionary& dictionary, std::string_view query,
                                          CaseMode mode, const CloseSpellingsReach& reach,
                                          ResultSink& sink, std::stop_token stop = {});

// Hands the sink every word that matches the whole pattern, distance 0: "?" stands for one
// byte, "*" for any run of bytes, "+" for a run of at least one. Each word arrives once, in
// ascending byte order (strcmp), which is the order of the results. A pattern of more than
// kMaxWordBytes bytes matches nothing. Returns and stops as FindCloseSpellings.
VELK_EXPORT void MatchPattern(const Dictionary& dictionary, std::string_view pattern, CaseMode mode,
                              ResultSink& sink, std::stop_token stop = {});
// The same, a block at a time.
VELK_EXPORT void MatchPatternInBlocks(const Dictionary& dictionary, std::string_view pattern,
                                      CaseMode mode, BlockSink& sink, std::stop_token stop = {});

// Hands the sink every word of the dictionary, distance 0, in ascending byte order. Paths are
// followed to kMaxWordBytes bytes at most, so a file whose paths loop ends too. Returns and stops
// as FindCloseSpellings.
VELK_EXPORT void ForEachWord(const Dictionary& dictionary, ResultSink& sink,
                             std::stop_token stop = {});
// The same, a block at a time.
VELK_EXPORT void ForEachWordInBlocks(const Dictionary& dictionary, BlockSink& sink,
                                     std::stop_token stop = {});

}  // namespace velk
