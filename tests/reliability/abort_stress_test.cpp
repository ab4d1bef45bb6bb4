// Abort under stress: thousands of searches run on a worker and stopped from this thread at
// random moments, as the busy dialog's Abort does. Each stop must leave a whole list: every
// entry complete, counted once, and holding what the search really found.
// VELK_STRESS_ROUNDS sets the number of searches (the sanitizer run asks for more).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/hand_packed_cells.h"
#include "tests/support/search_listing.h"
#include "tests/support/test_support.h"
#include "velk/search.h"
#include "velk/suggestion_list.h"

namespace velk {
namespace {

int Rounds() {
  const char* rounds = std::getenv("VELK_STRESS_ROUNDS");
  return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 400;
}

struct StressSearch {
  bool close;  // close spellings, else a pattern
  std::string query;
};

const std::vector<StressSearch> kSearches = {
    {true, "letters"}, {true, "cat"},    {true, "stable"}, {true, "abcdefghij"}, {false, "*"},
    {false, "*e*"},    {false, "?????"}, {false, "a*s"},   {false, "+ing"},      {false, "b?t"},
};

// The list left by a stopped search: whole, each word once, each as the search defines it.
void ExpectWholeList(SuggestionList& list, const StressSearch& search, CaseMode mode, int round) {
  SCOPED_TRACE("round " + std::to_string(round) + ": " + search.query);
  ASSERT_EQ(test::ChainLength(list), list.number_suggestions());
  const int limit = search.query.size() < 7 ? 1 : 2;
  std::set<std::string> seen;
  for (const test::Listed& entry : test::TakeListing(list)) {
    ASSERT_TRUE(!entry.word.empty() && entry.word.size() <= 255);
    ASSERT_TRUE(seen.insert(entry.word).second) << entry.word;
    if (search.close) {
      // Stopped early, a word may still carry a larger distance than it would at the end.
      ASSERT_LE(entry.distance, limit) << entry.word;
      ASSERT_LE(test::CloseDistance(search.query, entry.word, mode), entry.distance) << entry.word;
    } else {
      ASSERT_EQ(entry.distance, 0) << entry.word;
      ASSERT_TRUE(test::PatternMatches(search.query, entry.word, mode)) << entry.word;
    }
  }
}

// Runs rounds searches on dictionary, each stopped after a random time: often at once,
// sometimes after it has ended by itself.
void StopSearchesAtRandom(const Dictionary& dictionary, int rounds, unsigned seed) {
  std::mt19937 random(seed);
  for (int round = 0; round < rounds; ++round) {
    const StressSearch& search = kSearches[random() % kSearches.size()];
    const CaseMode mode = random() % 2 == 0 ? CaseMode::kExactCase : CaseMode::kEitherCase;
    const auto delay = std::chrono::microseconds(random() % 8 == 0 ? 0 : random() % 3000);
    SuggestionList list;
    std::stop_source stop;
    std::thread worker([&, token = stop.get_token()] {
      if (search.close) {
        FindCloseSpellings(dictionary, search.query, mode, list, token);
      } else {
        MatchPattern(dictionary, search.query, mode, list, token);
      }
    });
    std::this_thread::sleep_for(delay);
    stop.request_stop();
    worker.join();
    ExpectWholeList(list, search, mode, round);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The English list compiled here and loaded from a file, as the program loads it.
TEST(AbortUnderStress, StoppedSearchesOnEnglishLeaveWholeLists) {
  const std::vector<std::string> words = test::SystemWordList("american-english");
  ASSERT_FALSE(words.empty()) << "the word list of wamerican is not installed";
  const test::TempDir dir;
  const auto path = dir.Write("english.bin", test::ImageBytes(test::ImageOfWords(words)));
  Error reason;
  const std::optional<Dictionary> dictionary = Dictionary::Open(path, &reason);
  ASSERT_TRUE(dictionary) << reason.message;
  StopSearchesAtRandom(*dictionary, Rounds(), 6);
}

// Every path is a word and none ends: every stop falls in the middle of a walk.
TEST(AbortUnderStress, StoppedSearchesOnAnEndlessFileLeaveWholeLists) {
  const auto image = test::EndlessImage('a', 'z');
  StopSearchesAtRandom(test::AttachImage(image), Rounds(), 7);
}

}  // namespace
}  // namespace velk
